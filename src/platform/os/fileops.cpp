// Copying, deleting and creating single files and folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "platform/os/fileops_p.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace os {

FileError::FileError(int number, const QString& path)
    : lang::Error(number, lang::errorText(number) + QStringLiteral(": ") + path), path_(path) {}

namespace detail {

QString shownPath(const QByteArray& host) {
  const QString local = QFile::decodeName(host);
  return toDrivePath(local).value_or(local);
}

[[noreturn]] void fail(int number, const QByteArray& host) {
  throw FileError(number, shownPath(host));
}

int errorForErrno(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return lang::errPermissionDenied;
    case ENOENT:
    case ENOTDIR: return lang::errPathNotFound;
    case EEXIST: return lang::errFileExists;
    case ENOSPC:
    case EDQUOT: return lang::errDiskFull;
    default: return lang::errPathFileAccess;
  }
}

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool copyBytes(int in, int out, int64_t size) {
  int64_t left = size;
  bool kernelCopy = true;
  while (left > 0 && kernelCopy) {
    const ssize_t n = copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(left), 0);
    if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
      kernelCopy = false;
      break;
    }
    if (n < 0) return false;
    if (n == 0) break;  // the file got shorter while copying: the rest below finds the end
    left -= n;
  }
  // The plain loop also picks up what a file that grew meanwhile holds beyond `size`.
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0) return false;
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0) return false;
      done += w;
    }
  }
}

void copyAttributes(int in, int out, const struct stat& st) {
  fchmod(out, st.st_mode & 07777);
  char buf[256];
  const ssize_t n = fgetxattr(in, "user.DOSATTRIB", buf, sizeof buf);
  if (n > 0) fsetxattr(out, "user.DOSATTRIB", buf, static_cast<size_t>(n), 0);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  futimens(out, times);
}

// A temporary name beside `target`, created exclusively.
int createTemporaryBeside(const QByteArray& target, QByteArray& tempPath) {
  const int cut = target.lastIndexOf('/');
  tempPath = target.left(cut + 1) + ".quor-copy-XXXXXX";
  return mkostemp(tempPath.data(), O_CLOEXEC);
}

}  // namespace

void copyHostFile(const QByteArray& from, const QByteArray& to) {
  // Non-blocking, so that opening a FIFO by mistake cannot hang; only regular files go on.
  Fd in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) fail(errno == ENOENT ? lang::errFileNotFound : errorForErrno(errno), from);
  struct stat st;
  if (fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) fail(lang::errPathFileAccess, from);
  fcntl(in.get(), F_SETFL, 0);
  struct stat target;
  if (stat(to.constData(), &target) == 0) {
    if (S_ISDIR(target.st_mode)) fail(lang::errPathFileAccess, to);
    if (target.st_dev == st.st_dev && target.st_ino == st.st_ino) fail(lang::errPathFileAccess, to);
  }
  QByteArray temp;
  Fd out(createTemporaryBeside(to, temp));
  if (out.get() < 0) fail(errorForErrno(errno), to);
  const bool copied = copyBytes(in.get(), out.get(), st.st_size);
  const int copyErr = errno;
  if (copied) copyAttributes(in.get(), out.get(), st);
  if (!copied || ::close(out.release()) != 0) {
    ::unlink(temp.constData());
    fail(errorForErrno(copied ? errno : copyErr), to);
  }
  if (::rename(temp.constData(), to.constData()) != 0) {
    const int err = errno;
    ::unlink(temp.constData());
    fail(errorForErrno(err), to);
  }
}

void copyHostLink(const QByteArray& from, const QByteArray& to) {
  QByteArray target(4096, '\0');
  const ssize_t n = readlink(from.constData(), target.data(), static_cast<size_t>(target.size()));
  if (n < 0 || n >= target.size()) fail(lang::errPathFileAccess, from);
  target.truncate(static_cast<int>(n));
  struct stat st;
  if (lstat(to.constData(), &st) == 0 && S_ISDIR(st.st_mode)) fail(lang::errPathFileAccess, to);
  // Made under a temporary name and renamed into place, like a copied file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray temp =
        to + ".quor-link-" + QByteArray::number(getpid()) + '-' + QByteArray::number(attempt);
    if (symlink(target.constData(), temp.constData()) != 0) {
      if (errno == EEXIST) continue;
      fail(errorForErrno(errno), to);
    }
    if (::rename(temp.constData(), to.constData()) != 0) {
      const int err = errno;
      ::unlink(temp.constData());
      fail(errorForErrno(err), to);
    }
    return;
  }
  fail(lang::errPathFileAccess, to);
}

}  // namespace detail

bool sameFile(const QString& a, const QString& b) {
  try {
    struct stat sa, sb;
    if (stat(QFile::encodeName(toHostPath(a)).constData(), &sa) != 0) return false;
    if (stat(QFile::encodeName(toHostPath(b)).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  } catch (const lang::Error&) {
    return false;
  }
}

void copyFile(const QString& from, const QString& to) {
  detail::copyHostFile(QFile::encodeName(toHostPath(from)), QFile::encodeName(toHostPath(to)));
}

void deleteFile(const QString& drivePath) {
  const QByteArray host = QFile::encodeName(toHostPath(drivePath));
  struct stat st;
  if (lstat(host.constData(), &st) != 0)
    detail::fail(errno == ENOENT && QFileInfo(QFileInfo(QFile::decodeName(host)).path()).isDir()
                     ? lang::errFileNotFound
                     : lang::errPathNotFound,
                 host);
  if (S_ISDIR(st.st_mode)) detail::fail(lang::errPathFileAccess, host);
  if (::unlink(host.constData()) != 0) detail::fail(detail::errorForErrno(errno), host);
}

void makeFolder(const QString& drivePath) {
  const QByteArray host = QFile::encodeName(toHostPath(drivePath));
  if (::mkdir(host.constData(), 0777) == 0) return;
  detail::fail(errno == EEXIST ? lang::errPathFileAccess : detail::errorForErrno(errno), host);
}

}  // namespace os
