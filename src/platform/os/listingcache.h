#pragma once
// One reading of a folder serves every list that shows it until the folder changes on disk
// or the user asks for a fresh one.
#include <sys/stat.h>

#include <QString>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/fileinfo.h"

namespace os {

// What tells one state of a folder on disk from another.
struct FolderStamp {
  dev_t dev;
  ino_t ino;
  timespec mtime, ctime;
  static FolderStamp of(const struct stat& folder);
  bool sameFolder(const FolderStamp& other) const { return dev == other.dev && ino == other.ino; }
  bool operator==(const FolderStamp& other) const;
};

class ListingCache {
 public:
  using Reader = std::vector<DirEntry> (*)(const QString& hostFolder);
  using Listing = std::shared_ptr<const std::vector<DirEntry>>;
  // The folder's entries: the kept reading while the folder's stamp (`folder`, its stat taken
  // just now) is the one it had when read, else a new reading through `read`.
  Listing entries(const QString& hostFolder, const struct stat& folder, Reader read);
  // The reading this scope already holds of the folder, while the folder is unchanged on
  // disk; nothing outside every scope or when there is none.
  Listing held(const QString& hostFolder);
  // Starts a reading of the folder on a helper thread, for a folder about to be shown (the
  // start-up's). The first listing of that folder in a scope takes it while the folder is still
  // as it was when the reading began; a folder changed since then is read again. Only folders
  // on file systems with fine folder times are read ahead.
  void readAhead(const QString& hostFolder, const struct stat& folder, Reader read);
  void forget(const QString& hostFolder);
  void clear();
  uint64_t readings() const { return readings_; }
  bool inScope() const { return scopes_ > 0; }
  void enterScope() { ++scopes_; }
  void leaveScope();

 private:
  using Stamp = FolderStamp;
  struct Kept {
    Stamp stamp;
    uint64_t lastUse;
    bool settled;  // kept beyond the scope it was read in
    Listing entries;
  };
  struct Ahead {
    Stamp stamp;
    timespec readAt;
    std::future<std::vector<DirEntry>> entries;
  };
  std::optional<std::vector<DirEntry>> takeAhead(const struct stat& folder, timespec& readAt);
  void keep(const QString& hostFolder, const struct stat& folder, bool settled, Listing entries);
  void dropKept(const QString& hostFolder);
  std::vector<std::pair<QString, Kept>> kept_;  // a handful of folders, the latest used last
  std::optional<Ahead> ahead_;
  uint64_t clock_ = 0, readings_ = 0;
  int scopes_ = 0;
};

ListingCache& listings();

// File systems whose folder times move with every entry added, removed or renamed, to the
// nanosecond; on others a folder's time tells nothing of its changes.
bool keepsFineFolderTimes(const QString& hostFolder);
// The folder's time lies far enough before `readAt` that a change made after it moves it.
bool settledBefore(const struct stat& folder, const timespec& readAt);
// The time a reading or a probe is taken at, against which folder times are judged settled.
timespec listingTime();
// Tests put a clock of their own here to place readings exactly against folder times, however
// fast the machine runs; null puts back the system's.
using ListingClock = timespec (*)();
void setListingClock(ListingClock clock);

// The lists, the tree and the walk of one change of folder (a click, a refresh, the restore)
// read within a scope: there a folder is read once, and a reading kept from an earlier scope
// serves while the folder is unchanged on disk. A folder changed too recently for its reading
// to be kept beyond the scope is still read once in it; a change made meanwhile shows at the
// next. Outside every scope each listing reads the disk.
class ListingScope {
 public:
  ListingScope() { listings().enterScope(); }
  ~ListingScope() { listings().leaveScope(); }
  ListingScope(const ListingScope&) = delete;
  ListingScope& operator=(const ListingScope&) = delete;
};

}  // namespace os
