#include "platform/os/files.h"

#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/fileops_p.h"
#include "platform/os/hostname.h"
#include "platform/os/memadvice.h"
#include "platform/os/paths.h"

namespace os {

namespace {

// The runtime's number for a failed step: from the system's reason where the step left one
// (a full disk, a refused folder), else from Qt's report and what is on disk. A missing
// entry is told apart by whether its folder is there.
int errorFor(int err, QFileDevice::FileError error, const QString& host) {
  if (err != 0 && err != ENOENT) return detail::errorForErrno(err);
  const QByteArray name = encodeHostName(host);
  if (error == QFileDevice::PermissionsError ||
      (hostExists(host) && ::access(name.constData(), W_OK) != 0))
    return lang::errPermissionDenied;
  if (!hostIsFolder(hostParent(host))) return lang::errPathNotFound;
  return lang::errPathFileAccess;
}

// Opens without waiting: a FIFO without a writer would block an ordinary open forever.
int openForReading(const QString& host) {
  const int fd = ::open(encodeHostName(host).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    throw lang::Error(errorFor(err, QFileDevice::OpenError, host));
  }
  return fd;
}

// The first buffer: the file's size with the room the caller asks for, or for a plain read at
// most kMaxReserve, since the size is only a hint (files of /proc say 0, or terabytes). One
// byte more than the size lets the read that finds the end land without growing the buffer.
qsizetype firstCapacity(off_t sizeHint, const RoomFor& roomFor) {
  constexpr off_t kMaxReserve = off_t(64) << 20;
  const qsizetype size = static_cast<qsizetype>(std::max<off_t>(sizeHint, 0));
  if (roomFor) return std::max(roomFor(size), size + 1);
  return static_cast<qsizetype>(std::min<off_t>(size, kMaxReserve)) + 1;
}

// Reads straight into the buffer, at most `limit` bytes: a large buffer is backed by huge
// pages before the first byte lands, so faulting it in costs a fraction of what page-sized
// faults cost.
QByteArray readAllFrom(int fd, off_t sizeHint, const RoomFor& roomFor, qsizetype limit) {
  constexpr qsizetype kMinGrowth = 65536;
  QByteArray bytes;
  bytes.reserve(std::min(firstCapacity(sizeHint, roomFor), limit));
  adviseHugePages(bytes.data(), static_cast<std::size_t>(bytes.capacity()));
  qsizetype size = 0;
  bytes.resize(bytes.capacity());
  while (size < limit) {
    if (size == bytes.size()) bytes.resize(std::min(size + std::max(size, kMinGrowth), limit));
    const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw lang::Error(lang::errPathFileAccess);
    }
    size += n;
  }
  bytes.truncate(size);
  return bytes;
}

// Opens a regular file for a blocking read. Only regular files are read: a device never ends
// (c:\dev\zero) and a FIFO or a socket waits for a writer. Asked of the open file, so a name
// swapped meanwhile is caught.
int openRegularFile(const QString& drivePath, struct stat& st) {
  const QString host = toHostPath(drivePath);
  if (!hostExists(host) || hostIsFolder(host)) {
    throw lang::Error(hostIsFolder(hostParent(host)) ? lang::errFileNotFound
                                                     : lang::errPathNotFound);
  }
  const int fd = openForReading(host);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw lang::Error(lang::errPathFileAccess);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Runs a read of the open file and closes it; memory that cannot be had is the runtime's
// out-of-memory error, never the end of the program.
template <typename Read>
auto readAndClose(int fd, Read read) {
  try {
    auto result = read();
    ::close(fd);
    return result;
  } catch (const std::bad_alloc&) {
    ::close(fd);
    throw lang::Error(lang::errOutOfMemory);
  } catch (...) {
    ::close(fd);
    throw;
  }
}

// The disk's share of a large file written through the page cache: every few megabytes
// written start going to the disk at once, so the sync at the end waits only for the last
// of them instead of for the whole file.
constexpr qsizetype kWriteBackBatch = qsizetype(8) << 20;

class WriteBack {
 public:
  explicit WriteBack(int fd) : fd_(fd) {}
  void wrote(qsizetype bytes) {
    written_ += bytes;
    if (written_ - started_ < kWriteBackBatch) return;
#ifdef __linux__
    ::sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
#endif
    started_ = written_;
  }

 private:
  int fd_;
  off_t written_ = 0;
  off_t started_ = 0;
};

}  // namespace

QByteArray readWholeFile(const QString& drivePath, const RoomFor& roomFor, qsizetype maxBytes) {
  struct stat st {};
  const int fd = openRegularFile(drivePath, st);
  return readAndClose(fd, [&] {
    if (st.st_size > maxBytes) throw lang::Error(lang::errOutOfMemory);
    // One byte past the limit tells a file that grew, or said less than it holds.
    QByteArray bytes = readAllFrom(fd, st.st_size, roomFor, maxBytes + 1);
    if (bytes.size() > maxBytes) throw lang::Error(lang::errOutOfMemory);
    return bytes;
  });
}

FileHead readFileHead(const QString& drivePath, qsizetype limit) {
  struct stat st {};
  const int fd = openRegularFile(drivePath, st);
  return readAndClose(fd, [&] {
    FileHead head{readAllFrom(fd, st.st_size, {}, limit + 1), false};
    head.cut = head.bytes.size() > limit;
    if (head.cut) head.bytes.truncate(limit);
    return head;
  });
}

void writeHostFileAtomic(const QString& host, const NextPiece& next) {
  if (hostIsFolder(host)) throw lang::Error(lang::errPathFileAccess);
  QSaveFile file(host);
  // errno is cleared before each step, so what it holds after a failure is that step's reason.
  errno = 0;
  // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered save file
  // drops it at commit and would rename a cut file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int err = errno;
    throw lang::Error(errorFor(err, file.error(), host));
  }
  WriteBack writeBack(file.handle());
  for (QByteArrayView piece = next(); !piece.isEmpty(); piece = next()) {
    errno = 0;
    if (file.write(piece.data(), piece.size()) != piece.size()) {
      const int number = errorFor(errno, file.error(), host);
      file.cancelWriting();
      throw lang::Error(number);
    }
    writeBack.wrote(piece.size());
  }
  errno = 0;
  if (!file.commit()) {
    const int err = errno;
    throw lang::Error(errorFor(err, file.error(), host));
  }
}

// Bytes given whole go in pieces of a batch as well, so the first go to the disk while the
// rest are still being copied.
void writeHostFileAtomic(const QString& host, const QByteArray& bytes) {
  qsizetype done = 0;
  writeHostFileAtomic(host, [&] {
    const qsizetype size = std::min(kWriteBackBatch, bytes.size() - done);
    done += size;
    return QByteArrayView(bytes.constData() + done - size, size);
  });
}

void writeFileAtomic(const QString& drivePath, const QByteArray& bytes) {
  writeHostFileAtomic(toHostPath(drivePath), bytes);
}

void writeFileAtomic(const QString& drivePath, const NextPiece& next) {
  writeHostFileAtomic(toHostPath(drivePath), next);
}

}  // namespace os
