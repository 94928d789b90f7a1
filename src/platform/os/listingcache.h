#pragma once
// One reading of a folder serves every list that shows it until the folder changes on disk
// or the user asks for a fresh one.
#include <sys/stat.h>

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/os/fileinfo.h"

namespace os {

class ListingCache {
 public:
  using Reader = std::vector<DirEntry> (*)(const QString& hostFolder);
  // The folder's entries: the kept reading while the folder's stamp (`folder`, its stat taken
  // just now) is the one it had when read, else a new reading through `read`.
  std::vector<DirEntry> entries(const QString& hostFolder, const struct stat& folder, Reader read);
  void forget(const QString& hostFolder);
  void clear();
  uint64_t readings() const { return readings_; }
  void enterScope() { ++scopes_; }
  void leaveScope();

 private:
  struct Kept {
    dev_t dev;
    ino_t ino;
    timespec mtime, ctime;
    uint64_t lastUse;
    bool settled;  // kept beyond the scope it was read in
    std::vector<DirEntry> entries;
  };
  bool sameStamp(const Kept& kept, const struct stat& folder) const;
  void keep(const QString& hostFolder, const struct stat& folder, bool settled,
            std::vector<DirEntry> entries);
  std::vector<std::pair<QString, Kept>> kept_;  // a handful of folders, the latest used last
  uint64_t clock_ = 0, readings_ = 0;
  int scopes_ = 0;
};

ListingCache& listings();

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
