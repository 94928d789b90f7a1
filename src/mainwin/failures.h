#pragma once
// What the file commands tell the user when a step fails, and the question before a file is
// replaced.
#include <QString>

namespace lang {
class Error;
}

namespace quor {

// A Japanese sentence for a failure, naming the file or folder it failed on where known.
QString failureText(const lang::Error& error);
// Shows `what` (the command's own words, such as "…を削除できませんでした"), a line break and
// the failure, captioned `title`.
void reportFailure(const QString& what, const lang::Error& error, const QString& title);
// True when nothing of that path exists, or the user agreed to replace it.
bool confirmReplace(const QString& drivePath, const QString& title);

}  // namespace quor
