#include "platform/os/listingcache.h"

#include <sys/vfs.h>
#include <time.h>

#include <QFile>
#include <algorithm>

namespace os {

namespace {

constexpr size_t kKeptFolders = 8;
// A change made within this time of a reading can carry the same folder time as the reading
// saw (the file system's clock ticks coarsely), so such a reading is not kept.
constexpr int64_t kSettleNs = 50'000'000;

int64_t nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// File systems whose folder times move with every entry added, removed or renamed, to the
// nanosecond. Others (network shares, FAT media, FUSE) are read every time.
bool keepsFineFolderTimes(const QString& hostFolder) {
  struct statfs fs;
  if (statfs(QFile::encodeName(hostFolder).constData(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x01021994:  // tmpfs
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0xF2F52010:  // f2fs
      return true;
    default: return false;
  }
}

// Entries added, removed or renamed move the folder's modification time.
bool settledBefore(const struct stat& folder, const timespec& readAt) {
  return nanoseconds(readAt) - nanoseconds(folder.st_mtim) > kSettleNs;
}

}  // namespace

ListingCache& listings() {
  static ListingCache cache;
  return cache;
}

bool ListingCache::sameStamp(const Kept& kept, const struct stat& folder) const {
  return kept.dev == folder.st_dev && kept.ino == folder.st_ino &&
         sameTime(kept.mtime, folder.st_mtim) && sameTime(kept.ctime, folder.st_ctim);
}

std::vector<DirEntry> ListingCache::entries(const QString& hostFolder, const struct stat& folder,
                                            Reader read) {
  // Outside a scope (walks, copies, sizes) the disk is read every time.
  for (auto& [path, kept] : kept_) {
    if (scopes_ == 0) break;
    if (path != hostFolder) continue;
    if (sameStamp(kept, folder)) {
      kept.lastUse = ++clock_;
      return kept.entries;
    }
    break;
  }
  timespec readAt;
  clock_gettime(CLOCK_REALTIME, &readAt);
  std::vector<DirEntry> fresh = read(hostFolder);
  ++readings_;
  const bool settled = settledBefore(folder, readAt) && keepsFineFolderTimes(hostFolder);
  if (settled || scopes_ > 0)
    keep(hostFolder, folder, settled, fresh);
  else
    forget(hostFolder);
  return fresh;
}

void ListingCache::keep(const QString& hostFolder, const struct stat& folder, bool settled,
                        std::vector<DirEntry> entries) {
  forget(hostFolder);
  if (kept_.size() >= kKeptFolders) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    kept_.erase(oldest);
  }
  kept_.push_back({hostFolder, Kept{folder.st_dev, folder.st_ino, folder.st_mtim, folder.st_ctim,
                                    ++clock_, settled, std::move(entries)}});
}

void ListingCache::forget(const QString& hostFolder) {
  std::erase_if(kept_, [&](const auto& k) { return k.first == hostFolder; });
}

void ListingCache::clear() { kept_.clear(); }

void ListingCache::leaveScope() {
  if (--scopes_ > 0) return;
  std::erase_if(kept_, [](const auto& k) { return !k.second.settled; });
}

}  // namespace os
