#include "platform/os/listingcache.h"

#include "platform/os/hostname.h"

#include <sys/vfs.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <system_error>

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

timespec systemTime() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// Read by the probing helpers too.
std::atomic<ListingClock> listingClock{systemTime};

}  // namespace

// File systems whose folder times move with every entry added, removed or renamed, to the
// nanosecond. Others (network shares, FAT media, FUSE) are read every time.
bool keepsFineFolderTimes(const QString& hostFolder) {
  struct statfs fs;
  if (statfs(encodeHostName(hostFolder).constData(), &fs) != 0) return false;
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

timespec listingTime() { return listingClock.load()(); }

void setListingClock(ListingClock clock) { listingClock = clock ? clock : systemTime; }

ListingCache& listings() {
  static ListingCache cache;
  return cache;
}

FolderStamp FolderStamp::of(const struct stat& folder) {
  return {folder.st_dev, folder.st_ino, folder.st_mtim, folder.st_ctim};
}

bool FolderStamp::operator==(const FolderStamp& other) const {
  return sameFolder(other) && sameTime(mtime, other.mtime) && sameTime(ctime, other.ctime);
}

ListingCache::Listing ListingCache::entries(const QString& hostFolder, const struct stat& folder,
                                            Reader read) {
  // Outside a scope (walks, copies, sizes) the disk is read every time.
  for (auto& [path, kept] : kept_) {
    if (scopes_ == 0) break;
    if (path != hostFolder) continue;
    if (kept.stamp == Stamp::of(folder)) {
      kept.lastUse = ++clock_;
      return kept.entries;
    }
    break;
  }
  timespec readAt;
  Listing fresh;
  if (auto early = takeAhead(folder, readAt)) {
    fresh = std::make_shared<const std::vector<DirEntry>>(std::move(*early));
  } else {
    readAt = listingTime();
    fresh = std::make_shared<const std::vector<DirEntry>>(read(hostFolder));
    ++readings_;
  }
  const bool settled = settledBefore(folder, readAt) && keepsFineFolderTimes(hostFolder);
  if (settled || scopes_ > 0)
    keep(hostFolder, folder, settled, fresh);
  else
    dropKept(hostFolder);
  return fresh;
}

ListingCache::Listing ListingCache::held(const QString& hostFolder) {
  if (scopes_ == 0) return nullptr;
  for (auto& [path, kept] : kept_) {
    if (path != hostFolder) continue;
    struct stat folder;
    if (stat(encodeHostName(hostFolder).constData(), &folder) != 0) return nullptr;
    return kept.stamp == Stamp::of(folder) ? kept.entries : nullptr;
  }
  return nullptr;
}

void ListingCache::readAhead(const QString& hostFolder, const struct stat& folder, Reader read) {
  if (!keepsFineFolderTimes(hostFolder)) return;
  if (ahead_ && ahead_->stamp == Stamp::of(folder)) return;  // already being read
  ahead_.reset();
  const timespec readAt = listingTime();
  try {
    ahead_ = Ahead{Stamp::of(folder), readAt, std::async(std::launch::async, read, hostFolder)};
    ++readings_;
  } catch (const std::system_error&) {
    // No thread to spare: the folder is read when it is listed.
  }
}

std::optional<std::vector<DirEntry>> ListingCache::takeAhead(const struct stat& folder,
                                                             timespec& readAt) {
  const Stamp now = Stamp::of(folder);
  if (scopes_ == 0 || !ahead_ || !ahead_->stamp.sameFolder(now)) return std::nullopt;
  Ahead ahead = std::move(*ahead_);
  ahead_.reset();
  std::vector<DirEntry> entries = ahead.entries.get();
  if (!(ahead.stamp == now)) return std::nullopt;
  readAt = ahead.readAt;
  return entries;
}

void ListingCache::keep(const QString& hostFolder, const struct stat& folder, bool settled,
                        Listing entries) {
  dropKept(hostFolder);
  if (kept_.size() >= kKeptFolders) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    kept_.erase(oldest);
  }
  kept_.push_back({hostFolder, Kept{Stamp::of(folder), ++clock_, settled, std::move(entries)}});
}

void ListingCache::dropKept(const QString& hostFolder) {
  std::erase_if(kept_, [&](const auto& k) { return k.first == hostFolder; });
}

void ListingCache::forget(const QString& hostFolder) {
  dropKept(hostFolder);
  // A reading ahead is known by its folder's identity, not by a name: any forgetting (an
  // attribute set, a refresh) drops it.
  ahead_.reset();
}

void ListingCache::clear() {
  kept_.clear();
  ahead_.reset();
}

void ListingCache::leaveScope() {
  if (--scopes_ > 0) return;
  std::erase_if(kept_, [](const auto& k) { return !k.second.settled; });
}

}  // namespace os
