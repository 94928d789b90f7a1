// The folder walks: copy, forced delete and size, all on the platform walker (walker.h): none
// follows a link to a folder, opens a special file, or leaves the file system and drive it
// starts on, so c:\dev, c:\proc, mounted drives and link cycles are safe.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/fileops_p.h"
#include "platform/os/files.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"
#include "platform/os/walker.h"

namespace os {

namespace {

QByteArray join(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray existingFolder(const QString& drivePath) {
  const QByteArray host = encodeHostName(toHostPath(drivePath));
  struct stat st;
  if (stat(host.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    detail::fail(lang::errPathNotFound, host);
  return host;
}

// The real path of a host path that may not exist yet: its deepest existing ancestor
// resolved, the rest appended.
QByteArray realPathOf(QByteArray path) {
  // Collects the names cut off the end. If /a is a link to /x and holds no b, "/a/b/c" fails, then
  // "/a/b" fails with rest "c", then "/a" resolves with rest "b/c", giving "/x/b/c".
  QByteArray rest;
  for (;;) {
    if (char* real = realpath(path.constData(), nullptr)) {
      QByteArray out(real);
      // With a null buffer realpath allocates the result, which has to be freed here.
      free(real);
      return rest.isEmpty() ? out : join(out, rest);
    }
    const int cut = path.lastIndexOf('/');
    // Only one name below the root is left and it does not resolve, so the path is put together as
    // it stands: "/b" with rest "c" gives "/b/c".
    if (cut <= 0) return '/' + (rest.isEmpty() ? path.mid(1) : join(path.mid(1), rest));
    const QByteArray name = path.mid(cut + 1);
    rest = rest.isEmpty() ? name : join(name, rest);
    path.truncate(cut);
  }
}

// Both paths must already be real paths. The added slash keeps "/a/bc" from counting as inside
// "/a/b"; the root is tested apart because "//" would match nothing.
bool hostInside(const QByteArray& inner, const QByteArray& outer) {
  if (inner == outer || outer == "/") return true;
  return inner.startsWith(outer + '/');
}

using walker::Bound;
using walker::Entry;
using walker::Kind;
using walker::Place;

walker::Place startOf(const QByteArray& host) {
  const Place place = walker::start(host);
  if (!place) detail::fail(lang::errPathNotFound, host);
  return place;
}

detail::At at(int folder, const Place& place, const QByteArray& name) {
  return {folder, name, place->hostPathOf(name)};
}

// A folder handle the walk needs; its loss (the tree changed meanwhile) ends the walk.
int handle(walker::Opener& opener, const Place& place) {
  const int fd = opener.open(place);
  if (fd < 0) detail::fail(detail::errorForErrno(errno), place->hostPath());
  return fd;
}

struct CopyVisitor : walker::Visitor {
  bool overwrite;
  walker::Opener source, target;
  std::vector<Place> targets;  // the target folder of each source folder being walked
  WalkReport report;
  detail::CopyMemo memo;

  CopyVisitor(bool replace, const Place& to) : overwrite(replace), targets{to} {}

  void enter(const Place&, const Entry& e) override {
    const Place& into = targets.back();
    const int fd = handle(target, into);
    const QByteArray shown = into->hostPathOf(e.name);
    struct stat st;
    if (fstatat(fd, e.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (mkdirat(fd, e.name.constData(), (e.mode & 07777) | S_IRWXU) != 0 ||
          fstatat(fd, e.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        detail::fail(detail::errorForErrno(errno), shown);
    } else if (!S_ISDIR(st.st_mode)) {
      detail::fail(lang::errFileExists, shown);
    }
    targets.push_back(
        walker::child(into, {e.name, Kind::folder, st.st_mode, 0, st.st_dev, st.st_ino, 0}));
  }
  void leave(const Place&, const Place&) override { targets.pop_back(); }
  void item(const Place& folder, const Entry& e) override {
    if (e.kind == Kind::special) return;  // devices, FIFOs, sockets
    const detail::At from = at(handle(source, folder), folder, e.name);
    const detail::At to = at(handle(target, targets.back()), targets.back(), e.name);
    if (e.kind == Kind::link) {
      detail::copyLinkAt(from, to, overwrite);
    } else {
      detail::copyFileAt(from, to, overwrite, false, &memo);
    }
  }
  void bounded(const Place& folder, const Entry& e, Bound) override {
    report.notEntered << detail::shownPath(folder->hostPathOf(e.name));
  }
  bool unreadable(const Place& folder, int err) override {
    detail::fail(detail::errorForErrno(err), folder->hostPath());
  }
  // Each file is opened and looked at by its copy anyway.
  bool looksAtItems() const override { return false; }
};

// Opens up a folder of a forced delete (read-only folders go too) and remembers its mode.
struct OpeningUp {
  walker::Opener& opener;
  // Held, so that no later folder can take the address of one opened up.
  std::map<Place, mode_t> opened;

  bool wasOpened(const Place& folder) const { return opened.count(folder) != 0; }
  // False when the mode cannot be changed.
  bool open(const Place& folder) {
    struct stat st;
    if (wasOpened(folder) || fstat(handle(opener, folder), &st) != 0) return false;
    if (!setMode(folder, (st.st_mode & 07777) | S_IRWXU)) return false;
    opened[folder] = st.st_mode & 07777;
    return true;
  }
  void restore(const Place& folder) {
    const auto it = opened.find(folder);
    if (it == opened.end()) return;
    setMode(folder, it->second);
    opened.erase(it);
  }

 private:
  bool setMode(const Place& folder, mode_t mode) {
    if (!folder->parent) return chmod(folder->name.constData(), mode) == 0;
    return fchmodat(handle(opener, folder->parent), folder->name.constData(), mode, 0) == 0;
  }
};

// Looks through a tree before it is deleted: another file system or drive inside, or a
// folder that cannot be read even opened up, refuses the delete before anything is lost.
struct DeleteCheck : walker::Visitor {
  walker::Opener opener;
  OpeningUp openingUp{opener, {}};

  void enter(const Place&, const Entry&) override {}
  void leave(const Place&, const Place& folder) override { openingUp.restore(folder); }
  void item(const Place&, const Entry&) override {}
  void bounded(const Place& folder, const Entry& e, Bound) override {
    const QByteArray host = folder->hostPathOf(e.name);
    throw FolderBoundError(lang::errPathFileAccess, detail::shownPath(host));
  }
  bool unreadable(const Place& folder, int err) override {
    if ((err == EACCES || err == EPERM) && openingUp.open(folder)) return true;
    detail::fail(detail::errorForErrno(err), folder->hostPath());
  }
};

struct DeleteVisitor : walker::Visitor {
  walker::Opener opener;
  OpeningUp openingUp{opener, {}};

  void enter(const Place&, const Entry&) override {}
  void leave(const Place& parent, const Place& folder) override {
    remove(parent, folder->name, AT_REMOVEDIR);
    opener.forget(folder);
  }
  void item(const Place& folder, const Entry& e) override { remove(folder, e.name, 0); }
  void bounded(const Place& folder, const Entry& e, Bound) override {
    throw FolderBoundError(lang::errPathFileAccess, detail::shownPath(folder->hostPathOf(e.name)));
  }
  bool unreadable(const Place& folder, int err) override {
    if ((err == EACCES || err == EPERM) && openingUp.open(folder)) return true;
    detail::fail(detail::errorForErrno(err), folder->hostPath());
  }

  // An entry that a read-only folder keeps is removed once the folder is opened up.
  void remove(const Place& folder, const QByteArray& name, int flags) {
    if (unlinkat(handle(opener, folder), name.constData(), flags) == 0) return;
    if ((errno == EACCES || errno == EPERM) && openingUp.open(folder) &&
        unlinkat(handle(opener, folder), name.constData(), flags) == 0)
      return;
    detail::fail(detail::errorForErrno(errno), folder->hostPathOf(name));
  }
};

struct SizeVisitor : walker::Visitor {
  int64_t total = 0;
  WalkReport report;

  void enter(const Place&, const Entry&) override {}
  void leave(const Place&, const Place&) override {}
  void item(const Place&, const Entry& e) override {
    if (e.kind == Kind::file) total += e.size;
  }
  void bounded(const Place& folder, const Entry& e, Bound) override {
    report.notEntered << detail::shownPath(folder->hostPathOf(e.name));
  }
  bool unreadable(const Place&, int) override {
    ++report.unreadable;
    return false;
  }
};

bool isDriveRoot(const QByteArray& host) {
  const QByteArray real = realPathOf(host);
  if (real == "/") return true;
  for (const Drive& d : DriveTable::drives())
    if (realPathOf(encodeHostName(d.hostRoot)) == real) return true;
  return false;
}

}  // namespace

bool isInsideFolder(const QString& inner, const QString& outer) {
  try {
    return hostInside(realPathOf(encodeHostName(toHostPath(inner))),
                      realPathOf(encodeHostName(toHostPath(outer))));
  } catch (const lang::Error&) {
    return false;
  }
}

WalkReport copyFolder(const QString& from, const QString& to, bool overwrite, const Yield& yield) {
  const QByteArray source = existingFolder(from);
  const QByteArray target = encodeHostName(toHostPath(to));
  if (hostInside(realPathOf(target), realPathOf(source)))
    detail::fail(lang::errPathFileAccess, target);
  struct stat st;
  if (lstat(target.constData(), &st) != 0) {
    if (::mkdir(target.constData(), 0777) != 0) detail::fail(detail::errorForErrno(errno), target);
  } else if (!S_ISDIR(st.st_mode)) {
    detail::fail(lang::errFileExists, target);
  }
  CopyVisitor copy(overwrite, startOf(target));
  walker::walk(startOf(source), copy.source, copy, yield);
  return copy.report;
}

QString unreadNote(int unreadableFolders) {
  if (unreadableFolders == 0) return QString();
  return QStringLiteral("（読み取れないフォルダ") + QString::number(unreadableFolders) +
         QStringLiteral("個の中は含まれていません）");
}

bool isLink(const QString& drivePath) {
  try {
    struct stat st;
    return lstat(encodeHostName(toHostPath(drivePath)).constData(), &st) == 0 &&
           S_ISLNK(st.st_mode);
  } catch (const lang::Error&) {
    return false;
  }
}

void deleteFolderForced(const QString& drivePath, const Yield& yield) {
  const QByteArray host = encodeHostName(toHostPath(drivePath));
  struct stat st;
  if (lstat(host.constData(), &st) != 0) detail::fail(lang::errPathNotFound, host);
  // A folder reached through a link: the link goes, the folder it names stays.
  if (S_ISLNK(st.st_mode)) {
    if (::unlink(host.constData()) != 0) detail::fail(detail::errorForErrno(errno), host);
    return;
  }
  if (!S_ISDIR(st.st_mode)) detail::fail(lang::errPathNotFound, host);
  if (isDriveRoot(host)) detail::fail(lang::errPathFileAccess, host);
  const Place start = startOf(host);
  {
    DeleteCheck check;
    if (walker::isVirtualFileSystem(handle(check.opener, start)))
      detail::fail(lang::errPathFileAccess, host);
    walker::walk(start, check.opener, check, yield);
    check.openingUp.restore(start);
  }
  const int cut = host.lastIndexOf('/');
  const QByteArray parent = host.left(cut > 0 ? cut : 1);
  // The folder itself must go too: its parent is not opened up, it was not named.
  if (access(parent.constData(), W_OK | X_OK) != 0)
    detail::fail(detail::errorForErrno(errno), host);
  DeleteVisitor remove;
  walker::walk(start, remove.opener, remove, yield);
  if (::rmdir(host.constData()) != 0) detail::fail(detail::errorForErrno(errno), host);
}

FolderSize folderSize(const QString& drivePath, const Yield& yield) {
  const QByteArray host = existingFolder(drivePath);
  SizeVisitor size;
  walker::Opener opener;
  walker::walk(startOf(host), opener, size, yield);
  return {size.total, size.report};
}

}  // namespace os
