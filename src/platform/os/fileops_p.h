#pragma once
// Shared steps of the file and folder operations.
#include <QByteArray>
#include <QString>

namespace os::detail {

// Drive path of a host path where a drive holds it, else the host path.
QString shownPath(const QByteArray& host);
[[noreturn]] void fail(int number, const QByteArray& host);
int errorForErrno(int err);

// One name in an open folder, with the full host path its messages give.
struct At {
  int folder;
  QByteArray name;
  QByteArray shown;
};

// True when a file may not be replaced or deleted by a plain copy or delete: its attributes
// say read-only, or this user may not write it.
bool isReadOnly(const At& file);

// What the copy of a folder learns once for all its files, which lie on one file system.
struct CopyMemo {
  bool noStoredAttributes = false;  // the source's file system keeps none
};

// Copies a regular file. A new target appears only complete; an existing one (with
// `overwrite`, else 58) is replaced by a temporary file renamed over it, unless it is
// read-only (70), a folder or the source itself (75). Mode, times and stored attributes go
// along. With `followLink` a link as source copies the file it names.
void copyFileAt(const At& from, const At& to, bool overwrite, bool followLink,
                CopyMemo* memo = nullptr);
// Re-creates a symbolic link, the same way.
void copyLinkAt(const At& from, const At& to, bool overwrite);

}  // namespace os::detail
