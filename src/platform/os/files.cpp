#include "platform/os/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/lang/error.h"
#include "platform/os/paths.h"

namespace os {

namespace {

int errorFor(QFileDevice::FileError error, const QString& host) {
  if (error == QFileDevice::PermissionsError) return lang::errPermissionDenied;
  if (!QFileInfo(QFileInfo(host).path()).isDir()) return lang::errPathNotFound;
  return lang::errPathFileAccess;
}

}  // namespace

QByteArray readWholeFile(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  QFileInfo info(host);
  if (!info.exists() || info.isDir()) {
    throw lang::Error(QFileInfo(info.path()).isDir() ? lang::errFileNotFound
                                                     : lang::errPathNotFound);
  }
  QFile file(host);
  if (!file.open(QIODevice::ReadOnly)) throw lang::Error(errorFor(file.error(), host));
  return file.readAll();
}

void writeHostFileAtomic(const QString& host, const QByteArray& bytes) {
  if (QFileInfo(host).isDir()) throw lang::Error(lang::errPathFileAccess);
  QSaveFile file(host);
  // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered save file
  // drops it at commit and would rename a cut file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw lang::Error(errorFor(file.error(), host));
  if (file.write(bytes) != bytes.size()) {
    const int number = errorFor(file.error(), host);
    file.cancelWriting();
    throw lang::Error(number);
  }
  if (!file.commit()) throw lang::Error(errorFor(file.error(), host));
}

void writeFileAtomic(const QString& drivePath, const QByteArray& bytes) {
  writeHostFileAtomic(toHostPath(drivePath), bytes);
}

}  // namespace os
