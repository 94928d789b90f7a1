// Copying, deleting and creating single files and folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "platform/os/fileinfo.h"
#include "platform/os/fileops_p.h"
#include "platform/os/files.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

FileError::FileError(int number, const QString& path)
    : lang::Error(number, lang::errorText(number) + QStringLiteral(": ") + path), path_(path) {}

namespace detail {

QString shownPath(const QByteArray& host) {
  const QString local = decodeHostName(host);
  return toDrivePath(local).value_or(local);
}

// Callers work out `number` from errno in the argument, before this body runs, so shownPath may
// disturb errno without harm.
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

 private:
  int fd_;
};

// Copies with the plain calls from where the copy stands up to the end; the source handle may
// still be non-blocking, as it was opened.
bool copyByReading(int in, int out) {
  fcntl(in, F_SETFL, 0);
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

// Copies the whole file, `size` being its size when opened. Each call asks for more than the
// rest the size tells: the kernel shortens a copy to the end of the file as it is then, so an
// answer short of the asking that lands on `size` shows the file ended there, and no further
// call is needed to find its end. A file that grew or shrank meanwhile goes on to a call that
// copies nothing. An empty size may be a file of /proc that still has bytes: it is read.
bool copyBytes(int in, int out, int64_t size) {
  constexpr int64_t kBeyond = 1 << 16;
  int64_t copied = 0;
  while (size > 0) {
    const int64_t asked = std::max<int64_t>(size - copied, 0) + kBeyond;
    const ssize_t n = copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(asked), 0);
    // EAGAIN: the handle is still non-blocking, which the plain way clears.
    if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                  errno == EAGAIN))
      break;
    if (n < 0) return false;
    if (n == 0) return true;
    copied += n;
    if (copied == size && n < asked) return true;
  }
  return copyByReading(in, out);
}

// The stored attributes go along where the source's file system keeps them; one that keeps
// none is asked once for a whole folder copy.
void copyStoredAttributes(int in, int out, CopyMemo* memo) {
  if (memo && memo->noStoredAttributes) return;
  char buf[256];
  const ssize_t n = fgetxattr(in, "user.DOSATTRIB", buf, sizeof buf);
  if (n > 0) fsetxattr(out, "user.DOSATTRIB", buf, static_cast<size_t>(n), 0);
  if (n < 0 && memo && (errno == ENOTSUP || errno == EOPNOTSUPP)) memo->noStoredAttributes = true;
}

void copyAttributes(int in, int out, const struct stat& st, CopyMemo* memo) {
  // The mode asked for at the creation mostly holds already: a look costs less than a change.
  struct stat made;
  if (fstat(out, &made) != 0 || (made.st_mode & 07777) != (st.st_mode & 07777))
    fchmod(out, st.st_mode & 07777);
  copyStoredAttributes(in, out, memo);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  futimens(out, times);
}

// Tries temporary names beside the target until `create` makes one; empty when none was made.
template <typename Create>
QByteArray temporaryName(const Create& create) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray name =
        ".quor-" + QByteArray::number(getpid()) + '-' + QByteArray::number(++serial);
    if (create(name)) return name;
    if (errno != EEXIST) break;
  }
  return {};
}

// A file being written into a folder: nameless until it is complete, so nothing half-written
// ever shows under a name (a temporary name where the file system has no nameless files).
class NewFile {
 public:
  // `mode`: the permissions the file is to have. A nameless file takes them at once (no one
  // else can open it); a named temporary one stays private until it is complete.
  NewFile(int folder, mode_t mode) : folder_(folder) {
    fd_ = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode & 0777);
    if (fd_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return;
    temp_ = temporaryName([&](const QByteArray& name) {
      fd_ = openat(folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      return fd_ >= 0;
    });
  }
  ~NewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.isEmpty()) unlinkat(folder_, temp_.constData(), 0);
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  int fd() const { return fd_; }

  // Gives the complete file its name: a new one (EEXIST when taken), or with `replace` over
  // the entry there, which stays as it was until then.
  bool publish(const QByteArray& name, bool replace) {
    if (temp_.isEmpty()) {
      if (!replace) return linkAs(name);
      temp_ = temporaryName([&](const QByteArray& t) { return linkAs(t); });
      if (temp_.isEmpty()) return false;
    }
    const int done =
        replace ? renameat(folder_, temp_.constData(), folder_, name.constData()) : renameNew(name);
    if (done == 0) temp_.clear();
    return done == 0;
  }
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  // Renames the temporary file to a name that must be new; where the file system cannot
  // promise that, a look first.
  int renameNew(const QByteArray& name) const {
    const int done =
        renameat2(folder_, temp_.constData(), folder_, name.constData(), RENAME_NOREPLACE);
    if (done == 0 || errno != EINVAL) return done;
    struct stat st;
    if (fstatat(folder_, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      errno = EEXIST;
      return -1;
    }
    return renameat(folder_, temp_.constData(), folder_, name.constData());
  }
  // By the handle itself where the kernel lets this user (no path to look up), else through
  // the handle's name in /proc.
  bool linkAs(const QByteArray& name) const {
    static std::atomic<bool> byHandle = true;
    if (byHandle && linkat(fd_, "", folder_, name.constData(), AT_EMPTY_PATH) == 0) return true;
    if (byHandle && errno != ENOENT) return false;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (linkat(AT_FDCWD, self.constData(), folder_, name.constData(), AT_SYMLINK_FOLLOW) != 0)
      return false;
    byHandle = false;
    return true;
  }

  int folder_;
  int fd_ = -1;
  QByteArray temp_;
};

// An existing target may be replaced: not a folder, not the source, not read-only.
void checkReplaceable(const At& to, const struct stat& there, const struct stat* source,
                      bool overwrite) {
  struct stat followed;
  const bool reached = fstatat(to.folder, to.name.constData(), &followed, 0) == 0;
  if (S_ISDIR(there.st_mode) || (reached && S_ISDIR(followed.st_mode)))
    fail(lang::errPathFileAccess, to.shown);
  if (source && reached && followed.st_dev == source->st_dev && followed.st_ino == source->st_ino)
    fail(lang::errPathFileAccess, to.shown);
  if (!overwrite) fail(lang::errFileExists, to.shown);
  if (!S_ISLNK(there.st_mode) && isReadOnly(to)) fail(lang::errPermissionDenied, to.shown);
}

// True when the target is there and may be replaced by a copy of `source` (else an error);
// false with errno when there is none.
bool replaceableTarget(const At& to, const struct stat& source, bool overwrite) {
  struct stat there;
  if (fstatat(to.folder, to.name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0) return false;
  checkReplaceable(to, there, &source, overwrite);
  return true;
}

}  // namespace

bool isReadOnly(const At& file) {
  // Through the open folder, so the attributes of an entry of any depth can be read.
  const QByteArray viaFolder = "/proc/self/fd/" + QByteArray::number(file.folder) + '/' + file.name;
  const int attributes = hostAttributes(decodeHostName(viaFolder));
  if (attributes >= 0 && (attributes & attrReadOnly)) return true;
  return faccessat(file.folder, file.name.constData(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EPERM || errno == EROFS);
}

void copyFileAt(const At& from, const At& to, bool overwrite, bool followLink, CopyMemo* memo) {
  // Non-blocking, so that opening a FIFO by mistake cannot hang; only regular files go on.
  Fd in(openat(from.folder, from.name.constData(),
               O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW)));
  if (in.get() < 0)
    fail(errno == ENOENT ? lang::errFileNotFound : errorForErrno(errno), from.shown);
  struct stat st;
  if (fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) fail(lang::errPathFileAccess, from.shown);
  // A target there that may not be replaced tells why first.
  auto failWriting = [&] {
    const int err = errno;
    replaceableTarget(to, st, overwrite);
    fail(errorForErrno(err), to.shown);
  };
  NewFile out(to.folder, st.st_mode);
  if (out.fd() < 0) failWriting();
  if (!copyBytes(in.get(), out.fd(), st.st_size)) failWriting();
  copyAttributes(in.get(), out.fd(), st, memo);
  // Published as a new file first: most targets are new, and a name taken is told by the
  // publishing itself. Only then is the target there looked at, and perhaps replaced.
  bool published = out.publish(to.name, false);
  if (!published && errno == EEXIST && replaceableTarget(to, st, overwrite))
    published = out.publish(to.name, true);
  if (!published) fail(errno == EEXIST ? lang::errFileExists : errorForErrno(errno), to.shown);
  if (!out.close()) fail(errorForErrno(errno), to.shown);
}

void copyLinkAt(const At& from, const At& to, bool overwrite) {
  QByteArray target(4096, '\0');
  const ssize_t n = readlinkat(from.folder, from.name.constData(), target.data(),
                               static_cast<size_t>(target.size()));
  if (n < 0 || n >= target.size()) fail(lang::errPathFileAccess, from.shown);
  target.truncate(static_cast<int>(n));
  struct stat source, there;
  const bool timed = fstatat(from.folder, from.name.constData(), &source, AT_SYMLINK_NOFOLLOW) == 0;
  const bool exists = fstatat(to.folder, to.name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists) checkReplaceable(to, there, nullptr, overwrite);
  if (!exists) {
    if (symlinkat(target.constData(), to.folder, to.name.constData()) != 0)
      fail(errno == EEXIST ? lang::errFileExists : errorForErrno(errno), to.shown);
  } else {
    // Made under a temporary name and renamed into place, like a replaced file.
    const QByteArray temp = temporaryName([&](const QByteArray& name) {
      return symlinkat(target.constData(), to.folder, name.constData()) == 0;
    });
    if (temp.isEmpty()) fail(errorForErrno(errno), to.shown);
    if (renameat(to.folder, temp.constData(), to.folder, to.name.constData()) != 0) {
      const int err = errno;
      unlinkat(to.folder, temp.constData(), 0);
      fail(errorForErrno(err), to.shown);
    }
  }
  if (timed) {
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    utimensat(to.folder, to.name.constData(), times, AT_SYMLINK_NOFOLLOW);
  }
}

}  // namespace detail

bool sameFile(const QString& a, const QString& b) {
  try {
    struct stat sa, sb;
    if (stat(encodeHostName(toHostPath(a)).constData(), &sa) != 0) return false;
    if (stat(encodeHostName(toHostPath(b)).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  } catch (const lang::Error&) {
    return false;
  }
}

namespace {

// The folder holding a host path, opened as a walk handle, and the path's last name.
detail::At openParentOf(const QByteArray& host) {
  const int cut = host.lastIndexOf('/');
  const QByteArray folder = cut > 0 ? host.left(cut) : QByteArray("/");
  return {::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), host.mid(cut + 1), host};
}

struct Parent {
  detail::At at;
  explicit Parent(const QByteArray& host) : at(openParentOf(host)) {}
  ~Parent() {
    if (at.folder >= 0) ::close(at.folder);
  }
  Parent(const Parent&) = delete;
  Parent& operator=(const Parent&) = delete;
};

}  // namespace

void copyFile(const QString& from, const QString& to) {
  const Parent source(encodeHostName(toHostPath(from)));
  if (source.at.folder < 0) detail::fail(lang::errFileNotFound, source.at.shown);
  const Parent target(encodeHostName(toHostPath(to)));
  if (target.at.folder < 0) detail::fail(lang::errPathNotFound, target.at.shown);
  detail::copyFileAt(source.at, target.at, true, true);
}

void deleteFile(const QString& drivePath) {
  const QByteArray host = encodeHostName(toHostPath(drivePath));
  struct stat st;
  if (lstat(host.constData(), &st) != 0)
    detail::fail(errno == ENOENT && hostIsFolder(hostParent(decodeHostName(host)))
                     ? lang::errFileNotFound
                     : lang::errPathNotFound,
                 host);
  if (S_ISDIR(st.st_mode)) detail::fail(lang::errPathFileAccess, host);
  const Parent file(host);
  if (file.at.folder < 0) detail::fail(detail::errorForErrno(errno), host);
  // A link has no write permission of its own: deleting it leaves its target as it is.
  if (!S_ISLNK(st.st_mode) && detail::isReadOnly(file.at))
    detail::fail(lang::errPermissionDenied, host);
  if (unlinkat(file.at.folder, file.at.name.constData(), 0) != 0)
    detail::fail(detail::errorForErrno(errno), host);
}

void makeFolder(const QString& drivePath) {
  const QByteArray host = encodeHostName(toHostPath(drivePath));
  if (::mkdir(host.constData(), 0777) == 0) return;
  detail::fail(errno == EEXIST ? lang::errPathFileAccess : detail::errorForErrno(errno), host);
}

}  // namespace os
