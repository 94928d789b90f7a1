#pragma once
// The one walker of folder trees (copy, delete, size, search). It never follows a link, stays
// on the file system it starts on, never enters another drive's root, and reaches every folder
// relative to its open parent by the entry's own name bytes, so depth has no limit.
#include <sys/types.h>

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace os::walker {

enum class Kind : unsigned char { folder, file, link, special };

// One entry of a folder as it is (links not followed).
struct Entry {
  QByteArray name;
  Kind kind = Kind::special;
  mode_t mode = 0;
  int64_t size = 0;
  dev_t device = 0;
  ino_t inode = 0;
  uint64_t mount = 0;  // the mount's id where the kernel tells it, else 0
};

// A folder the walk has reached: known by its parent and its name, so it can be opened again
// however deep it lies, and checked to be the same folder when it is.
struct Node;
using Place = std::shared_ptr<const Node>;
struct Node {
  Place parent;     // null for the start
  QByteArray name;  // the start's host path for the start
  dev_t device = 0;
  ino_t inode = 0;
  uint64_t mount = 0;
  // The full host path, for messages only: it may be longer than any call takes.
  QByteArray hostPath() const;
  QByteArray hostPathOf(const QByteArray& childName) const;
};

// The start of a walk (links on the way followed); null with errno when it is no folder.
Place start(const QByteArray& hostPath);
// The place of a folder entry of `folder`.
Place child(const Place& folder, const Entry& entry);

// Opens places as walk handles (O_PATH), keeping the last few open: an open asks the kernel
// for one step from a kept neighbour (the parent, or a child through "..") and checks it
// reached the same folder. A handle stays valid until the next open of the same opener.
class Opener {
 public:
  Opener() = default;
  ~Opener();
  Opener(const Opener&) = delete;
  Opener& operator=(const Opener&) = delete;
  // -1 with errno on failure (ESTALE when the name now leads to another folder).
  int open(const Place& folder);
  // Drops a place that is gone (deleted), or every kept one.
  void forget(const Place& folder);
  void clear();

 private:
  struct Kept {
    Place place;
    int fd;
    uint64_t used;
  };
  int keep(const Place& place, int fd);
  int openStep(const Place& folder);
  std::vector<Kept> kept_;
  uint64_t clock_ = 0;
};

// Reads a folder's entries ("." and ".." left out) from its handle. False with errno when it
// cannot be read, or an entry of it cannot be looked at.
bool read(int folderFd, std::vector<Entry>& out);
// The same for a walk that needs only names and kinds: folders are looked at as by `read`;
// files, links and special entries have their name and kind alone where the listing tells the
// kind, which saves a look per file; their inode is the listing's.
bool readKinds(int folderFd, std::vector<Entry>& out);

// True for the kernel's virtual file systems (proc, sysfs, cgroups, ...): their files are
// endless or their sizes meaningless, so no walk starts in one.
bool isVirtualFileSystem(int fd);

// Why a folder entry is not entered.
enum class Bound { none, otherFileSystem, driveRoot };

// The bounds of a walk from a start: its own mount, and the roots of the drive table.
class Bounds {
 public:
  explicit Bounds(const Node& start);
  Bound of(const Entry& folderEntry) const;

 private:
  dev_t device_;
  uint64_t mount_;
  std::set<std::pair<dev_t, ino_t>> driveRoots_;
};

// What a depth-first walk tells its user, in the order of the tree: enter, the folder's
// contents, leave.
class Visitor {
 public:
  virtual ~Visitor() = default;
  // A folder entry inside the bounds, read and about to be walked.
  virtual void enter(const Place& folder, const Entry& entry) = 0;
  // After a walked folder's contents (the start excepted).
  virtual void leave(const Place& parent, const Place& folder) = 0;
  // A file, link or special entry.
  virtual void item(const Place& folder, const Entry& entry) = 0;
  // A folder entry beyond the bounds, not entered.
  virtual void bounded(const Place& folder, const Entry& entry, Bound why) = 0;
  // A folder that could not be read (errno `err`): true when it was opened up and may be
  // tried once more (a second failure is told too, and passes it over); false passes it over.
  virtual bool unreadable(const Place& folder, int err) = 0;
  // False when the items need only their names and kinds, as `readKinds` gives them: a look
  // per file saved. Such a walk takes each folder's entries in the order of their inodes.
  virtual bool looksAtItems() const { return true; }
};

// Walks the tree below `start` depth first through `opener`, calling `yield` now and then.
// Nothing is walked when the start lies in a virtual file system.
void walk(const Place& start, Opener& opener, Visitor& visitor, const std::function<void()>& yield);

}  // namespace os::walker
