#include "platform/gdi/readahead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/gdi/budget.h"
#include "platform/gdi/loader.h"
#include "platform/os/paths.h"

namespace gdi {

namespace {

// Decoded pictures kept besides the one loaded last: a 24-megapixel picture takes 96 MB.
constexpr qint64 kMaxKeptBytes = 256LL << 20;

// What tells a file's content apart without reading it: a rewrite changes its times, a
// replacement its inode.
struct FileKey {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool operator==(const FileKey& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileKey keyOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<FileKey> keyOfPath(const QString& host) {
  struct stat st {};
  if (::stat(QFile::encodeName(host).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return keyOf(st);
}

std::optional<QString> hostOf(const QString& drivePath) {
  try {
    return os::toHostPath(drivePath);
  } catch (...) {
    return std::nullopt;
  }
}

struct Kept {
  QString host;
  FileKey key;
  Picture picture;
};

qint64 bytesOf(const Picture& p) { return p.bitmap() ? p.bitmap()->sizeInBytes() : 0; }

// The whole of a regular file and its key, when the file did not change while it was read.
std::optional<std::pair<QByteArray, FileKey>> readUnchanged(const QString& host) {
  const int fd = ::open(QFile::encodeName(host).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::pair<QByteArray, FileKey>> result;
  struct stat before {
  }, after{};
  if (::fstat(fd, &before) == 0 && S_ISREG(before.st_mode) && before.st_size > 0 &&
      before.st_size <= kMaxPictureFileBytes) {
    QByteArray bytes(qsizetype(before.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
      if (n <= 0) break;
      got += n;
    }
    if (got == bytes.size() && ::fstat(fd, &after) == 0 && keyOf(before) == keyOf(after))
      result.emplace(std::move(bytes), keyOf(after));
  }
  ::close(fd);
  return result;
}

// The picture of a file the platform loader reads as a raster; nothing for any other file,
// or one that fails: its showing reads it again and meets the failure there.
std::optional<Kept> decode(const QString& host) {
  auto read = readUnchanged(host);
  if (!read) return std::nullopt;
  const PictureFormat format = sniffPictureFormat(read->first);
  if (format == PictureFormat::Unknown || format == PictureFormat::Wmf) return std::nullopt;
  try {
    return Kept{host, read->second, loadPictureFromBytes(read->first)};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

struct PictureReadAhead::State {
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<Kept> kept;
  std::deque<QString> queue;  // host paths still to decode
  QStringList wanted;         // the hosts of the last read-ahead
  QString busy;               // the host being decoded
  QString shown;              // the host loaded last
  bool stop = false;
  std::thread worker;

  bool isWanted(const QString& host) const { return wanted.contains(host); }

  qint64 keptBytes() const {
    qint64 total = 0;
    for (const Kept& k : kept) total += bytesOf(k.picture);
    return total;
  }

  void keep(Kept entry) {
    std::erase_if(kept, [&](const Kept& k) { return k.host == entry.host; });
    kept.push_back(std::move(entry));
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stop || !queue.empty(); });
      if (stop) return;
      busy = queue.front();
      queue.pop_front();
      const QString host = busy;
      lock.unlock();
      std::optional<Kept> entry = decode(host);
      lock.lock();
      busy.clear();
      if (entry && isWanted(host) && keptBytes() + bytesOf(entry->picture) <= kMaxKeptBytes)
        keep(std::move(*entry));
      changed.notify_all();
    }
  }
};

PictureReadAhead::PictureReadAhead() : state_(std::make_unique<State>()) {}

PictureReadAhead::~PictureReadAhead() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->changed.notify_all();
  if (state_->worker.joinable()) state_->worker.join();
}

Picture PictureReadAhead::load(const QString& drivePath) {
  const std::optional<QString> host = hostOf(drivePath);
  const std::optional<FileKey> key = host ? keyOfPath(*host) : std::nullopt;
  if (!key) return LoadPicture(drivePath);  // its own error for a path that is not a file
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  // Decoded now, it is not decoded again by the worker; under way, it is waited for.
  std::erase(s.queue, *host);
  s.changed.wait(lock, [&] { return s.busy != *host; });
  for (const Kept& k : s.kept) {
    if (k.host == *host && k.key == *key) {
      s.shown = *host;
      return k.picture;
    }
  }
  const bool keepIt = !s.wanted.isEmpty();
  lock.unlock();
  Picture picture = LoadPicture(drivePath);
  // Kept only when the file did not change while it was read.
  if (keepIt && keyOfPath(*host) == key) {
    lock.lock();
    s.keep(Kept{*host, *key, picture});
    s.shown = *host;
  }
  return picture;
}

void PictureReadAhead::readAhead(const QStringList& drivePaths) {
  State& s = *state_;
  QStringList hosts;
  for (const QString& path : drivePaths)
    if (const auto host = hostOf(path); host && !hosts.contains(*host)) hosts << *host;
  std::lock_guard lock(s.mutex);
  // The picture loaded last stays (it is shown); every picture of an earlier read-ahead goes.
  const QString shown = hosts.isEmpty() ? QString() : s.shown;
  std::erase_if(s.kept, [&](const Kept& k) {
    if (k.host != shown && !hosts.contains(k.host)) return true;
    return keyOfPath(k.host) != k.key;  // changed since: read again
  });
  s.wanted = hosts;
  if (!shown.isEmpty()) s.wanted << shown;
  s.queue.clear();
  for (const QString& host : hosts) {
    const bool ready =
        std::any_of(s.kept.begin(), s.kept.end(), [&](const Kept& k) { return k.host == host; });
    if (!ready && host != s.busy) s.queue.push_back(host);
  }
  if (!s.queue.empty() && !s.worker.joinable()) s.worker = std::thread([&s] { s.run(); });
  s.changed.notify_all();
}

bool PictureReadAhead::idle() const {
  std::lock_guard lock(state_->mutex);
  return state_->queue.empty() && state_->busy.isEmpty();
}

int PictureReadAhead::kept() const {
  std::lock_guard lock(state_->mutex);
  return int(state_->kept.size());
}

}  // namespace gdi
