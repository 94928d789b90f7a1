#pragma once
// Shared steps of the file and folder operations.
#include <QByteArray>
#include <QString>

namespace os::detail {

// Drive path of a host path where a drive holds it, else the host path.
QString shownPath(const QByteArray& host);
[[noreturn]] void fail(int number, const QByteArray& host);
int errorForErrno(int err);

// Copies a regular file through a temporary file renamed over `to` (see os::copyFile).
void copyHostFile(const QByteArray& from, const QByteArray& to);
// Re-creates a symbolic link at `to`, replacing what is there unless it is a folder.
void copyHostLink(const QByteArray& from, const QByteArray& to);

}  // namespace os::detail
