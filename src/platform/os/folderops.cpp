// The folder walks: copy, forced delete and size. None follows a link to a folder, opens a
// special file or goes into a virtual file system, so c:\dev, c:\proc and link cycles are safe.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "platform/os/drives.h"
#include "platform/os/fileops_p.h"
#include "platform/os/files.h"
#include "platform/os/hostwalk.h"
#include "platform/os/paths.h"

namespace os {

namespace {

using hostwalk::Entry;
using hostwalk::join;

// A subfolder on another device is entered unless it is a virtual file system.
bool enterable(const Entry& e, const QByteArray& path, dev_t parentDevice) {
  // Comparing devices first saves the statfs call for ordinary subfolders. Going from / to /proc
  // the device changes, and only then is the file system type asked for.
  return e.device == parentDevice || !hostwalk::isVirtualFileSystem(path);
}

// stat follows links, so a link to a folder is accepted as the start of a copy or a size count,
// though links met inside are not followed.
QByteArray existingFolder(const QString& drivePath) {
  const QByteArray host = QFile::encodeName(toHostPath(drivePath));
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

// copyTree lists a folder and copyEntry handles one entry, calling copyTree again for a subfolder.
// The first failure throws out of the whole walk, and what was copied before it stays. `yield` is
// a reference and must outlive the walk.
struct CopyWalk {
  bool overwrite;
  const Yield& yield;
  hostwalk::Pacer pacer;

  void copyEntry(const Entry& e, const QByteArray& from, const QByteArray& to, dev_t device) {
    struct stat there;
    // lstat makes a link at the destination count as existing, even a dangling one. A folder is
    // therefore never merged through a link into some other place.
    const bool exists = lstat(to.constData(), &there) == 0;
    if (S_ISDIR(e.mode)) {
      if (!enterable(e, from, device)) return;
      if (exists && !S_ISDIR(there.st_mode)) detail::fail(lang::errFileExists, to);
      // The owner's rights are added so that entries can be created inside: a source folder of
      // mode 0555 is made with 0755, less the umask. A folder already there keeps its mode.
      if (!exists && ::mkdir(to.constData(), (e.mode & 07777) | S_IRWXU) != 0)
        detail::fail(detail::errorForErrno(errno), to);
      copyTree(from, to, e.device);
      return;
    }
    if (!S_ISREG(e.mode) && !S_ISLNK(e.mode)) return;  // devices, FIFOs, sockets
    if (exists && !overwrite) detail::fail(lang::errFileExists, to);
    if (S_ISLNK(e.mode)) {
      detail::copyHostLink(from, to);
    } else {
      detail::copyHostFile(from, to);
    }
  }

  void copyTree(const QByteArray& from, const QByteArray& to, dev_t device) {
    std::vector<Entry> entries;
    // The listing is complete and its directory closed before anything is copied, so deep trees do
    // not hold a descriptor open per level.
    if (!hostwalk::read(from, entries)) detail::fail(detail::errorForErrno(errno), from);
    for (const Entry& e : entries) {
      copyEntry(e, join(from, e.name), join(to, e.name), device);
      pacer.step(yield);
    }
  }
};

// Deletes depth first, as rmdir takes only empty folders. removeTree empties a folder but leaves
// the folder itself to its caller.
struct DeleteWalk {
  const Yield& yield;
  hostwalk::Pacer pacer;

  // Read-only folders are opened up first, as a forced delete must.
  static void makeWritable(const QByteArray& folder) {
    struct stat st;
    // lstat with the folder test keeps chmod, which follows links, from changing the target of a
    // link.
    if (lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode))
      chmod(folder.constData(), (st.st_mode & 07777) | S_IRWXU);
  }

  void removeTree(const QByteArray& folder, dev_t device) {
    std::vector<Entry> entries;
    // A folder its owner may not read is opened up and tried once more; a second failure ends the
    // delete.
    if (!hostwalk::read(folder, entries)) {
      makeWritable(folder);
      if (!hostwalk::read(folder, entries)) detail::fail(detail::errorForErrno(errno), folder);
    }
    // Shared by all entries of this folder, so its mode is changed at most once.
    bool opened = false;
    for (const Entry& e : entries) {
      const QByteArray path = join(folder, e.name);
      if (S_ISDIR(e.mode)) {
        if (enterable(e, path, device)) removeTree(path, e.device);
        // Tried even when the subfolder was not entered. A mount point then refuses with EBUSY, so
        // the delete stops with an error and the mounted contents stay.
        removeEntry(::rmdir, path, folder, opened);
      } else {
        removeEntry(::unlink, path, folder, opened);
      }
      pacer.step(yield);
    }
  }

  static void removeEntry(int (*remove)(const char*), const QByteArray& path,
                          const QByteArray& folder, bool& opened) {
    if (remove(path.constData()) == 0) return;
    // Removing an entry takes write permission on the folder holding it, not on the entry, so it
    // is `folder` that is opened up before the second try.
    if ((errno == EACCES || errno == EPERM) && !opened) {
      opened = true;
      makeWritable(folder);
      if (remove(path.constData()) == 0) return;
    }
    detail::fail(detail::errorForErrno(errno), path);
  }
};

struct SizeWalk {
  const Yield& yield;
  hostwalk::Pacer pacer;
  int64_t total = 0;

  void sum(const QByteArray& folder, dev_t device) {
    std::vector<Entry> entries;
    if (!hostwalk::read(folder, entries)) return;
    for (const Entry& e : entries) {
      if (S_ISREG(e.mode)) {
        // Adds the length of the file, not the disk blocks used; a file with two hard links
        // beneath the folder counts twice.
        total += e.size;
      } else if (S_ISDIR(e.mode)) {
        const QByteArray path = join(folder, e.name);
        if (enterable(e, path, device)) sum(path, e.device);
      }
      pacer.step(yield);
    }
  }
};

// Compares resolved paths, so a root is recognised through a link or another spelling too.
bool isDriveRoot(const QByteArray& host) {
  const QByteArray real = realPathOf(host);
  if (real == "/") return true;
  for (const Drive& d : DriveTable::drives())
    if (realPathOf(QFile::encodeName(d.hostRoot)) == real) return true;
  return false;
}

}  // namespace

bool isInsideFolder(const QString& inner, const QString& outer) {
  try {
    return hostInside(realPathOf(QFile::encodeName(toHostPath(inner))),
                      realPathOf(QFile::encodeName(toHostPath(outer))));
  } catch (const lang::Error&) {
    return false;
  }
}

void copyFolder(const QString& from, const QString& to, bool overwrite, const Yield& yield) {
  const QByteArray source = existingFolder(from);
  const QByteArray target = QFile::encodeName(toHostPath(to));
  // Must come before the mkdir below. Copying /a into /a/b would otherwise find b in its own
  // listing and go on into /a/b/b without end.
  if (hostInside(realPathOf(target), realPathOf(source)))
    detail::fail(lang::errPathFileAccess, target);
  struct stat st;
  // A link to a folder is not accepted as the destination. mkdir makes one level only, so the
  // parent must exist.
  if (lstat(target.constData(), &st) != 0) {
    if (::mkdir(target.constData(), 0777) != 0) detail::fail(detail::errorForErrno(errno), target);
  } else if (!S_ISDIR(st.st_mode)) {
    detail::fail(lang::errFileExists, target);
  }
  CopyWalk walk{overwrite, yield, {}};
  // deviceOf follows links as existingFolder does, so the walk starts with the device of the
  // folder itself.
  walk.copyTree(source, target, hostwalk::deviceOf(source));
}

void deleteFolderForced(const QString& drivePath, const Yield& yield) {
  const QByteArray host = QFile::encodeName(toHostPath(drivePath));
  struct stat st;
  if (lstat(host.constData(), &st) != 0) detail::fail(lang::errPathNotFound, host);
  // A folder reached through a link: the link goes, the folder it names stays.
  if (S_ISLNK(st.st_mode)) {
    if (::unlink(host.constData()) != 0) detail::fail(detail::errorForErrno(errno), host);
    return;
  }
  if (!S_ISDIR(st.st_mode)) detail::fail(lang::errPathNotFound, host);
  // Has to be settled before removeTree, which starts deleting at once.
  if (isDriveRoot(host)) detail::fail(lang::errPathFileAccess, host);
  DeleteWalk walk{yield, {}};
  walk.removeTree(host, st.st_dev);
  bool opened = false;
  const int cut = host.lastIndexOf('/');
  // The parent may need opening up as well, hence a fresh `opened`. "/a/b" has the parent "/a";
  // for "/a" the cut is 0 and one character is kept, "/".
  DeleteWalk::removeEntry(::rmdir, host, host.left(cut > 0 ? cut : 1), opened);
}

int64_t folderSize(const QString& drivePath, const Yield& yield) {
  const QByteArray host = existingFolder(drivePath);
  SizeWalk walk{yield, {}, 0};
  walk.sum(host, hostwalk::deviceOf(host));
  return walk.total;
}

}  // namespace os
