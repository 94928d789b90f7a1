#include "platform/os/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/lang/error.h"
#include "platform/os/paths.h"

namespace os {

namespace {

int errorFor(QFileDevice::FileError error, const QString& host) {
  if (error == QFileDevice::PermissionsError) return lang::errPermissionDenied;
  if (!QFileInfo(QFileInfo(host).path()).isDir()) return lang::errPathNotFound;
  return lang::errPathFileAccess;
}

// Opens without waiting: a FIFO without a writer would block an ordinary open forever.
int openForReading(const QString& host) {
  const int fd = ::open(QFile::encodeName(host).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw lang::Error(errno == EACCES ? lang::errPermissionDenied
                                      : errorFor(QFileDevice::OpenError, host));
  }
  return fd;
}

QByteArray readAllFrom(int fd, off_t sizeHint) {
  // The size is only a hint (files of /proc say 0, or terabytes), so little is reserved.
  constexpr off_t kMaxReserve = off_t(64) << 20;
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(std::clamp<off_t>(sizeHint, 0, kMaxReserve)));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw lang::Error(lang::errPathFileAccess);
    }
    bytes.append(chunk, n);
  }
  return bytes;
}

}  // namespace

QByteArray readWholeFile(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  QFileInfo info(host);
  if (!info.exists() || info.isDir()) {
    throw lang::Error(QFileInfo(info.path()).isDir() ? lang::errFileNotFound
                                                     : lang::errPathNotFound);
  }
  const int fd = openForReading(host);
  struct stat st {};
  // Only regular files are read whole: a device never ends (c:\dev\zero) and a FIFO or a
  // socket waits for a writer. Asked of the open file, so a name swapped meanwhile is caught.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw lang::Error(lang::errPathFileAccess);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  try {
    QByteArray bytes = readAllFrom(fd, st.st_size);
    ::close(fd);
    return bytes;
  } catch (...) {
    ::close(fd);
    throw;
  }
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
