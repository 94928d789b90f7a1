#include "platform/os/walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/drives.h"
#include "platform/os/hostname.h"

namespace os::walker {

namespace {

constexpr size_t kKeptHandles = 16;
constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MNT_ID;

Kind kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return Kind::folder;
  if (S_ISREG(mode)) return Kind::file;
  if (S_ISLNK(mode)) return Kind::link;
  return Kind::special;
}

Entry entryOf(QByteArray name, const struct statx& sx) {
  Entry e;
  e.name = std::move(name);
  e.mode = sx.stx_mode;
  e.kind = kindOf(e.mode);
  e.size = static_cast<int64_t>(sx.stx_size);
  e.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  e.inode = sx.stx_ino;
  e.mount = (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0;
  return e;
}

bool isDotName(const char* name) {
  return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// The handle reached the folder the walk knew, not one put in its place meanwhile.
bool isSame(int fd, const Node& node) {
  struct stat st;
  return fstat(fd, &st) == 0 && st.st_dev == node.device && st.st_ino == node.inode;
}

int checked(int fd, const Node& node) {
  if (fd < 0 || isSame(fd, node)) return fd;
  ::close(fd);
  errno = ESTALE;
  return -1;
}

constexpr int kHandleFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

QByteArray Node::hostPathOf(const QByteArray& childName) const {
  const QByteArray own = hostPath();
  return own.endsWith('/') ? own + childName : own + '/' + childName;
}

QByteArray Node::hostPath() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent.get()) chain.push_back(n);
  QByteArray path = chain.back()->name;
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
    if (!path.endsWith('/')) path += '/';
    path += (*it)->name;
  }
  return path;
}

Place start(const QByteArray& hostPath) {
  struct statx sx;
  if (statx(AT_FDCWD, hostPath.constData(), AT_NO_AUTOMOUNT, kStatxMask, &sx) != 0) return nullptr;
  if (!S_ISDIR(sx.stx_mode)) {
    errno = ENOTDIR;
    return nullptr;
  }
  const Entry e = entryOf(hostPath, sx);
  return std::make_shared<const Node>(Node{nullptr, hostPath, e.device, e.inode, e.mount});
}

Place child(const Place& folder, const Entry& entry) {
  return std::make_shared<const Node>(
      Node{folder, entry.name, entry.device, entry.inode, entry.mount});
}

Opener::~Opener() { clear(); }

void Opener::clear() {
  for (const Kept& k : kept_) ::close(k.fd);
  kept_.clear();
}

int Opener::keep(const Place& place, int fd) {
  if (kept_.size() >= kKeptHandles) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const Kept& a, const Kept& b) { return a.used < b.used; });
    ::close(oldest->fd);
    kept_.erase(oldest);
  }
  kept_.push_back({place, fd, ++clock_});
  return fd;
}

void Opener::forget(const Place& folder) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->place != folder) continue;
    ::close(it->fd);
    kept_.erase(it);
    return;
  }
}

// One step to a folder whose parent is not kept: from the host path for the start, else up
// from a kept child.
int Opener::openStep(const Place& folder) {
  if (!folder->parent)
    return checked(::open(folder->name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), *folder);
  for (const Kept& k : kept_)
    if (k.place->parent == folder) return checked(openat(k.fd, "..", kHandleFlags), *folder);
  return -1;
}

int Opener::open(const Place& folder) {
  auto findKept = [this](const Place& p) -> int {
    for (Kept& k : kept_)
      if (k.place == p) {
        k.used = ++clock_;
        return k.fd;
      }
    return -1;
  };
  // Up to the nearest folder that is kept or reached in one step, then down name by name.
  std::vector<Place> down;
  Place at = folder;
  int fd = findKept(at);
  while (fd < 0) {
    fd = openStep(at);
    if (fd >= 0) {
      keep(at, fd);
      break;
    }
    if (!at->parent) return -1;
    down.push_back(at);
    at = at->parent;
    fd = findKept(at);
  }
  while (!down.empty()) {
    const Place next = std::move(down.back());
    down.pop_back();
    fd = checked(openat(fd, next->name.constData(), kHandleFlags), *next);
    if (fd < 0) return -1;
    keep(next, fd);
  }
  return fd;
}

namespace {

// The entries of a folder; with `lookAtAll` false only folders, and entries whose kind the
// listing does not tell, are looked at: the others keep their name and kind alone.
bool readEntries(int folderFd, std::vector<Entry>& out, bool lookAtAll) {
  out.clear();
  const int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return false;
  }
  int failed = 0;
  for (;;) {
    errno = 0;
    const dirent* d = readdir(dir);
    if (!d) {
      failed = errno;
      break;
    }
    if (isDotName(d->d_name)) continue;
    if (!lookAtAll && d->d_type != DT_DIR && d->d_type != DT_UNKNOWN) {
      Entry e;
      e.name = QByteArray(d->d_name);
      e.mode = DTTOIF(d->d_type);
      e.kind = kindOf(e.mode);
      e.inode = d->d_ino;
      out.push_back(std::move(e));
      continue;
    }
    struct statx sx;
    if (statx(dirfd(dir), d->d_name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &sx) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      failed = errno;
      break;
    }
    out.push_back(entryOf(QByteArray(d->d_name), sx));
  }
  closedir(dir);
  errno = failed;
  return failed == 0;
}

}  // namespace

bool read(int folderFd, std::vector<Entry>& out) { return readEntries(folderFd, out, true); }

bool readKinds(int folderFd, std::vector<Entry>& out) { return readEntries(folderFd, out, false); }

bool isVirtualFileSystem(int fd) {
  struct statfs fs;
  if (fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case 0x62656570:  // configfs
    case 0x65735543:  // fusectl
      return true;
    default: return false;
  }
}

Bounds::Bounds(const Node& start) : device_(start.device), mount_(start.mount) {
  for (const Drive& d : DriveTable::drives()) {
    struct stat st;
    if (stat(encodeHostName(d.hostRoot).constData(), &st) == 0)
      driveRoots_.insert({st.st_dev, st.st_ino});
  }
}

Bound Bounds::of(const Entry& e) const {
  // A bind mount keeps the device number: its mount id tells it apart.
  if (e.device != device_ || (mount_ && e.mount && e.mount != mount_))
    return Bound::otherFileSystem;
  if (driveRoots_.count({e.device, e.inode})) return Bound::driveRoot;
  return Bound::none;
}

namespace {

struct Frame {
  Place folder;
  std::vector<Entry> entries;
  size_t next = 0;
};

// A folder's entries as the visitor needs them. Those of a walk that opens each file come in
// the order of their inodes, the order of the table that holds them on the disk.
bool readListing(int fd, const Visitor& visitor, std::vector<Entry>& entries) {
  if (visitor.looksAtItems()) return read(fd, entries);
  if (!readKinds(fd, entries)) return false;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.inode < b.inode; });
  return true;
}

// Reads a folder, giving the visitor one chance to open it up; it hears of every failure.
bool readFolder(const Place& folder, Opener& opener, Visitor& visitor,
                std::vector<Entry>& entries) {
  for (int attempt = 0;; ++attempt) {
    const int fd = opener.open(folder);
    if (fd >= 0 && readListing(fd, visitor, entries)) return true;
    const int err = errno;
    if (!visitor.unreadable(folder, err) || attempt > 0) return false;
  }
}

}  // namespace

void walk(const Place& start, Opener& opener, Visitor& visitor,
          const std::function<void()>& yield) {
  const int startFd = opener.open(start);
  if (startFd >= 0 && isVirtualFileSystem(startFd)) return;
  const Bounds bounds(*start);
  std::vector<Frame> stack;
  std::vector<Entry> entries;
  if (!readFolder(start, opener, visitor, entries)) return;
  stack.push_back({start, std::move(entries), 0});
  // Once per 256 entries: often enough to repaint, rarely enough to cost nothing.
  unsigned steps = 0;
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.entries.size()) {
      const Place done = std::move(top.folder);
      stack.pop_back();
      if (!stack.empty()) visitor.leave(stack.back().folder, done);
      continue;
    }
    const Entry e = top.entries[top.next++];
    const Place folder = top.folder;
    if (++steps % 256 == 0 && yield) yield();
    if (e.kind != Kind::folder) {
      visitor.item(folder, e);
      continue;
    }
    if (const Bound why = bounds.of(e); why != Bound::none) {
      visitor.bounded(folder, e, why);
      continue;
    }
    const Place inner = child(folder, e);
    if (!readFolder(inner, opener, visitor, entries)) continue;
    visitor.enter(folder, e);
    stack.push_back({inner, std::move(entries), 0});
  }
}

}  // namespace os::walker
