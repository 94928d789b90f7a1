#pragma once
// Renaming files that never replaces another file. Drive paths resolve names without regard
// to case, so a new name that differs from an existing one only in case counts as taken: it
// would make two names the program cannot tell apart.
#include <QString>
#include <QStringList>
#include <vector>

namespace os {

// The runtime's Name: gives the file `from` the path `to` (both drive paths, the same drive).
// Throws lang::Error 58 when `to` exists in any letter case (the file's own name in another
// case is no clash), 53 when `from` is missing, 70 when access is denied, 75 otherwise.
void Name(const QString& from, const QString& to);

// Renames files of one folder: each pair is an old and a new name inside `folder`. The folder
// is read once, so a long batch stays cheap; each rename is checked and done on its own and
// its error number returned in the same position (0 for success).
struct RenameStep {
  QString from, to;
};
std::vector<int> renameInFolder(const QString& folder, const std::vector<RenameStep>& steps);

}  // namespace os
