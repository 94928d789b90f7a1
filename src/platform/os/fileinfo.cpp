#include "platform/os/fileinfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <future>
#include <system_error>
#include <thread>

#include "platform/lang/error.h"
#include "platform/os/collation.h"
#include "platform/os/hostname.h"
#include "platform/os/listingcache.h"
#include "platform/os/paths.h"
#include "platform/os/wildcard.h"

namespace os {

namespace {

const char kDosAttrib[] = "user.DOSATTRIB";
// The bits that are taken from and written to the stored attribute. The folder bit is left out
// because it comes from stat.
constexpr int kStoredBits = attrReadOnly | attrHidden | attrSystem | attrArchive;

// user.DOSATTRIB holds either the text form "0x20" or the binary record whose attribute
// word follows the version (v1) or the version pair and the valid-flags word (v3 and later).
std::optional<int> readDosAttrib(const QByteArray& host) {
  char buf[256];
  const ssize_t n = getxattr(host.constData(), kDosAttrib, buf, sizeof buf);
  // A missing or empty attribute, or one larger than the buffer, counts as not stored, and the
  // caller then derives the bits.
  if (n <= 0) return std::nullopt;
  const QByteArray value(buf, static_cast<int>(n));
  if (value.startsWith("0x") || value.startsWith("0X")) {
    // Digits are read up to the first character that is not hexadecimal, which also drops the zero
    // byte setAttr stores after the text. "0x" without digits fails the conversion and gives
    // nullopt.
    int end = 2;
    while (end < value.size() && std::isxdigit(static_cast<unsigned char>(value[end]))) ++end;
    bool ok = false;
    const int bits = value.mid(2, end - 2).toInt(&ok, 16);
    if (ok) return bits;
    return std::nullopt;
  }
  // Puts the record's bytes together with the low byte first, whatever the host's own order: 20 00
  // reads as 0x20. The size checks below come before any read of the attribute word.
  auto u16 = [&](int at) {
    return static_cast<unsigned>(static_cast<unsigned char>(value[at])) |
           (static_cast<unsigned>(static_cast<unsigned char>(value[at + 1])) << 8);
  };
  auto u32 = [&](int at) { return u16(at) | (u16(at + 2) << 16); };
  if (value.size() >= 8 && u16(0) == 1) return static_cast<int>(u32(4));
  if (value.size() >= 12 && u16(0) >= 2 && u16(0) <= 5) return static_cast<int>(u32(8));
  return std::nullopt;
}

int attributesOf(const QByteArray& local, const QString& name, const struct stat& st) {
  const bool isDir = S_ISDIR(st.st_mode);
  // A file its owner may not write is read-only whatever a stored attribute says: the stored
  // bits come from another system, the permission is what holds here.
  const int readOnly = (st.st_mode & S_IWUSR) ? 0 : attrReadOnly;
  if (auto stored = readDosAttrib(local)) {
    return (*stored & kStoredBits) | readOnly | (isDir ? attrDirectory : 0);
  }
  int attr = (isDir ? attrDirectory : attrArchive) | readOnly;
  if (name.startsWith(u'.')) attr |= attrHidden;
  return attr;
}

QString hostFileName(const QString& host) { return host.mid(host.lastIndexOf(u'/') + 1); }

// The state of a host path, links followed; false when it does not exist.
bool statHost(const QString& host, struct stat& st) {
  return stat(encodeHostName(host).constData(), &st) == 0;
}

int attributesOf(const QString& host, const struct stat& st) {
  return attributesOf(encodeHostName(host), hostFileName(host), st);
}

// The state of a host folder, links followed; false when it is no folder.
bool statFolder(const QString& hostFolder, struct stat& st) {
  return statHost(hostFolder, st) && S_ISDIR(st.st_mode);
}

EntryKind kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISREG(mode)) return EntryKind::regular;
  return EntryKind::special;
}

void throwMissing(const QString& host) {
  // A missing entry in an existing folder is "file not found"; a missing folder on the way
  // is "path not found".
  throw lang::Error(hostIsFolder(hostParent(host)) ? lang::errFileNotFound : lang::errPathNotFound);
}

struct Looked {
  DirEntry entry;
  ListKey key;
};

// One entry of a folder being read, by the name the listing gave; nothing when it is left out
// (a name holding "\", a dangling link, an entry gone meanwhile).
std::optional<Looked> lookAt(int folderFd, const QByteArray& prefix, const QByteArray& raw,
                             unsigned char type) {
  const QString name = decodeHostName(raw);
  if (name.contains(u'\\')) return std::nullopt;
  // The listing tells links apart, so only they need a second look at their target.
  struct stat st;
  bool link = type == DT_LNK;
  if (type == DT_UNKNOWN) {
    if (fstatat(folderFd, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    link = S_ISLNK(st.st_mode);
  }
  if (fstatat(folderFd, raw.constData(), &st, 0) != 0) return std::nullopt;
  const EntryKind kind = kindOf(st.st_mode);
  return Looked{{name, attributesOf(prefix + raw, name, st),
                 kind == EntryKind::regular ? static_cast<int64_t>(st.st_size) : 0, kind, link},
                ListKey(name)};
}

// The lists' order: by the name's key, then by the name itself.
bool listOrder(const Looked* a, const Looked* b) {
  const int c = a->key.compare(b->key);
  return c != 0 ? c < 0 : a->entry.name < b->entry.name;
}

// One reading of a host folder: names, kinds, sizes and attributes, sorted as the lists sort.
// A large folder is looked at by a few threads at once: the time goes to the file system's
// answers per entry, which do not depend on each other.
std::vector<DirEntry> readHostFolder(const QString& hostFolder) {
  const QByteArray folder = encodeHostName(hostFolder);
  DIR* dir = opendir(folder.constData());
  if (!dir) return {};
  const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
  std::vector<std::pair<QByteArray, unsigned char>> names;
  while (const dirent* d = readdir(dir)) {
    const char* raw = d->d_name;
    if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) continue;
    names.emplace_back(QByteArray(raw), d->d_type);
  }
  // Each thread sorts what it looked at; the sorted runs are merged at the end. Sorting goes
  // by precomputed keys: comparing through the collator each time costs several times more.
  std::vector<std::optional<Looked>> looked(names.size());
  constexpr size_t kPerThread = 1500, kThreads = 4;
  const size_t threads = std::clamp<size_t>(names.size() / kPerThread, 1, kThreads);
  const size_t chunk = (names.size() + threads - 1) / threads;
  std::vector<std::vector<Looked*>> runs(threads);
  auto lookAtRange = [&](size_t t) {
    const size_t from = t * chunk, to = std::min(names.size(), from + chunk);
    for (size_t i = from; i < to; ++i) {
      looked[i] = lookAt(dirfd(dir), prefix, names[i].first, names[i].second);
      if (looked[i]) runs[t].push_back(&*looked[i]);
    }
    std::sort(runs[t].begin(), runs[t].end(), listOrder);
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(lookAtRange, t);
  lookAtRange(0);
  for (std::thread& h : helpers) h.join();
  closedir(dir);

  std::vector<Looked*> order = std::move(runs[0]);
  for (size_t t = 1; t < threads; ++t) {
    const auto middle = static_cast<std::ptrdiff_t>(order.size());
    order.insert(order.end(), runs[t].begin(), runs[t].end());
    std::inplace_merge(order.begin(), order.begin() + middle, order.end(), listOrder);
  }
  std::vector<DirEntry> sorted;
  sorted.reserve(order.size());
  for (Looked* l : order) sorted.push_back(std::move(l->entry));
  return sorted;
}

}  // namespace

std::optional<EntryKind> hostEntryKind(const QString& hostPath) {
  struct stat st;
  if (!statHost(hostPath, st)) return std::nullopt;
  return kindOf(st.st_mode);
}

int hostAttributes(const QString& hostPath) {
  struct stat st;
  if (!statHost(hostPath, st)) return -1;
  return attributesOf(hostPath, st);
}

int getAttr(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  const int attr = hostAttributes(host);
  if (attr < 0) throwMissing(host);
  return attr;
}

void setAttr(const QString& drivePath, int attributes) {
  const QString host = toHostPath(drivePath);
  if (hostAttributes(host) < 0) throwMissing(host);
  const QByteArray text = "0x" + QByteArray::number(attributes & kStoredBits, 16);
  const QByteArray local = encodeHostName(host);
  if (setxattr(local.constData(), kDosAttrib, text.constData(), text.size() + 1, 0) != 0)
    throw lang::Error(errno == EACCES || errno == EPERM ? lang::errPermissionDenied
                                                        : lang::errPathFileAccess);
  forgetListing(hostParent(host));
}

namespace {

// The state of a drive path's entry, links followed; nullopt when it does not exist or the
// path cannot be translated.
std::optional<struct stat> statDrivePath(const QString& drivePath) {
  try {
    struct stat st;
    if (statHost(toHostPath(drivePath), st)) return st;
  } catch (const lang::Error&) {
  }
  return std::nullopt;
}

// The state of an entry that must exist: throws 53 or 76 when it does not.
struct stat statExisting(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  struct stat st;
  if (!statHost(host, st)) throwMissing(host);
  return st;
}

}  // namespace

bool hostIsFolder(const QString& hostPath) {
  struct stat st;
  return statFolder(hostPath, st);
}

QString hostParent(const QString& host) {
  const qsizetype cut = host.lastIndexOf(u'/');
  return cut <= 0 ? QStringLiteral("/") : host.left(cut);
}

bool hostExists(const QString& hostPath) {
  struct stat st;
  return statHost(hostPath, st);
}

bool fileExists(const QString& drivePath) {
  const auto st = statDrivePath(drivePath);
  return st && !S_ISDIR(st->st_mode);
}

bool folderExists(const QString& drivePath) {
  const auto st = statDrivePath(drivePath);
  return st && S_ISDIR(st->st_mode);
}

bool pathExists(const QString& drivePath) { return statDrivePath(drivePath).has_value(); }

int64_t fileLength(const QString& drivePath) {
  const struct stat st = statExisting(drivePath);
  return S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
}

QDateTime fileDateTime(const QString& drivePath) {
  const struct stat st = statExisting(drivePath);
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec) * 1000 +
                                        st.st_mtim.tv_nsec / 1000000);
}

std::shared_ptr<const std::vector<DirEntry>> hostListing(const QString& hostFolder) {
  struct stat st;
  if (!statFolder(hostFolder, st)) return std::make_shared<const std::vector<DirEntry>>();
  return listings().entries(hostFolder, st, readHostFolder);
}

std::vector<DirEntry> listHostFolder(const QString& hostFolder) { return *hostListing(hostFolder); }

void readFolderAhead(const QString& hostFolder) {
  struct stat st;
  if (!statFolder(hostFolder, st)) return;
  listings().readAhead(hostFolder, st, readHostFolder);
}

uint64_t folderReadings() { return listings().readings(); }

void forEachDirEntry(const QString& spec, int attributes,
                     const std::function<void(const DirEntry&)>& visit) {
  QString folder = spec;
  folder.replace(u'/', u'\\');
  QString pattern;
  const int cut = folder.lastIndexOf(u'\\');
  if (cut < 0) {
    throw lang::Error(lang::errPathNotFound);
  }
  pattern = folder.mid(cut + 1);
  folder = folder.left(cut + 1);
  const QString host = toHostPath(folder);
  if (pattern.isEmpty()) pattern = QStringLiteral("*");
  const bool wild = pattern.contains(u'*') || pattern.contains(u'?');
  const Wildcard wildcard(pattern);
  const auto listing = hostListing(host);
  for (const DirEntry& entry : *listing) {
    const bool matches =
        wild ? wildcard.matches(entry.name) : entry.name.compare(pattern, Qt::CaseInsensitive) == 0;
    if (!matches) continue;
    const int demanded = entry.attributes & (attrHidden | attrSystem | attrDirectory);
    if ((demanded & ~attributes) != 0) continue;
    visit(entry);
    if (!wild) break;
  }
}

std::vector<DirEntry> Dir(const QString& spec, int attributes) {
  std::vector<DirEntry> out;
  forEachDirEntry(spec, attributes, [&](const DirEntry& entry) { out.push_back(entry); });
  return out;
}

}  // namespace os

namespace os {

bool hasSubfolder(const QString& drivePath, int attributes) {
  try {
    return hostHasSubfolder(toHostPath(drivePath), attributes);
  } catch (const lang::Error&) {
    return false;
  }
}

namespace {

// Calls `seen` with the name and attributes of each subfolder of a host folder (links
// followed) until it answers true.
void visitSubfolders(const QString& host,
                     const std::function<bool(const QString& name, int attributes)>& seen) {
  const QByteArray folder = encodeHostName(host);
  DIR* dir = opendir(folder.constData());
  if (!dir) return;
  const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
  while (const dirent* d = readdir(dir)) {
    // The entry's kind from the listing spares a stat of every file; links and file systems
    // that do not tell are looked at.
    if (d->d_type != DT_DIR && d->d_type != DT_LNK && d->d_type != DT_UNKNOWN) continue;
    const char* raw = d->d_name;
    if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) continue;
    const QString name = decodeHostName(raw);
    if (name.contains(u'\\')) continue;
    struct stat st;
    if (fstatat(dirfd(dir), raw, &st, 0) != 0 || !S_ISDIR(st.st_mode)) continue;
    if (seen(name, attributesOf(prefix + raw, name, st))) break;
  }
  closedir(dir);
}

// The hidden and system marks of the subfolders a probe met, one bit per combination; a
// probe stops at the first plain folder, which every listing admits.
int markBit(int attributes) {
  return 1 << (((attributes & attrHidden) ? 1 : 0) | ((attributes & attrSystem) ? 2 : 0));
}

int subfolderMarks(const QString& host) {
  int marks = 0;
  visitSubfolders(host, [&](const QString&, int attributes) {
    marks |= markBit(attributes);
    return (marks & 1) != 0;
  });
  return marks;
}

// A reading held in the scope answers as a probe would: a folder, links followed, whose hidden
// and system marks the attributes admit.
bool holdsSubfolder(const std::vector<DirEntry>& entries, int attributes) {
  return std::any_of(entries.begin(), entries.end(), [&](const DirEntry& e) {
    return e.kind == EntryKind::folder &&
           ((e.attributes & (attrHidden | attrSystem)) & ~attributes) == 0;
  });
}

bool marksAdmit(int marks, int attributes) {
  for (int m = 0; m < 4; ++m) {
    const int demanded = (m & 1 ? attrHidden : 0) | (m & 2 ? attrSystem : 0);
    if ((marks & (1 << m)) && (demanded & ~attributes) == 0) return true;
  }
  return false;
}

// Probes made ahead on a helper thread, each with the state of its folder when probed; the
// first probe of that folder in a scope takes it while the folder is unchanged.
struct ProbedAhead {
  QString host;
  FolderStamp folder;
  int marks;
};

// Runs `range` over [0, n) in up to four parts side by side, one per `perThread` items.
void inParallel(qsizetype n, qsizetype perThread,
                const std::function<void(qsizetype from, qsizetype to)>& range) {
  constexpr qsizetype kThreads = 4;
  const qsizetype threads = std::clamp<qsizetype>(n / perThread, 1, kThreads);
  const qsizetype chunk = (n + threads - 1) / threads;
  std::vector<std::thread> helpers;
  for (qsizetype t = 1; t < threads; ++t)
    helpers.emplace_back(range, t * chunk, std::min(n, (t + 1) * chunk));
  range(0, std::min(n, chunk));
  for (std::thread& h : helpers) h.join();
}

constexpr qsizetype kProbesPerThread = 500;

// One helper per parent folder, so the tree opening a parent waits for that parent's probes
// only.
struct ProbesAhead {
  QStringList parents;
  std::vector<std::future<std::vector<ProbedAhead>>> pending;  // one per parent
  std::vector<ProbedAhead> ready;
};

ProbesAhead& probesAhead() {
  static ProbesAhead probes;
  return probes;
}

void dropProbesAhead() {
  ProbesAhead& probes = probesAhead();
  for (auto& p : probes.pending)
    if (p.valid()) p.wait();
  probes = ProbesAhead{};
}

std::optional<int> takeProbedAhead(const QString& host) {
  ProbesAhead& probes = probesAhead();
  if (!listings().inScope() || probes.parents.isEmpty()) return std::nullopt;
  const qsizetype parent = probes.parents.indexOf(hostParent(host));
  if (parent >= 0 && probes.pending[parent].valid()) {
    std::vector<ProbedAhead> made = probes.pending[parent].get();
    probes.ready.insert(probes.ready.end(), made.begin(), made.end());
  }
  const auto it = std::find_if(probes.ready.begin(), probes.ready.end(),
                               [&](const ProbedAhead& p) { return p.host == host; });
  if (it == probes.ready.end()) return std::nullopt;
  const ProbedAhead probed = *it;
  probes.ready.erase(it);
  struct stat now;
  if (!statFolder(host, now) || !(probed.folder == FolderStamp::of(now))) return std::nullopt;
  return probed.marks;
}

std::vector<ProbedAhead> probeChildrenOf(const QString& parent) {
  QStringList children;
  visitSubfolders(parent, [&](const QString& name, int) {
    children << (parent.endsWith(u'/') ? parent + name : parent + u'/' + name);
    return false;
  });
  std::vector<std::optional<ProbedAhead>> probed(static_cast<size_t>(children.size()));
  inParallel(children.size(), kProbesPerThread, [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
      const timespec probedAt = listingTime();
      struct stat folder;
      // Only a folder whose time will show a later change may be answered for later.
      if (!statFolder(children[i], folder) || !settledBefore(folder, probedAt) ||
          !keepsFineFolderTimes(children[i]))
        continue;
      probed[i] = ProbedAhead{children[i], FolderStamp::of(folder), subfolderMarks(children[i])};
    }
  });
  std::vector<ProbedAhead> out;
  for (auto& p : probed)
    if (p) out.push_back(std::move(*p));
  return out;
}

}  // namespace

bool hostHasSubfolder(const QString& host, int attributes) {
  bool found = false;
  visitSubfolders(host, [&](const QString&, int attr) {
    found = ((attr & (attrHidden | attrSystem)) & ~attributes) == 0;
    return found;
  });
  return found;
}

void forgetListing(const QString& hostFolder) {
  listings().forget(hostFolder);
  dropProbesAhead();
}

void forgetListings() {
  listings().clear();
  dropProbesAhead();
}

void probeSubfoldersAhead(const QStringList& hostParents) {
  ProbesAhead& probes = probesAhead();
  const bool underWay = std::any_of(probes.pending.begin(), probes.pending.end(),
                                    [](const auto& p) { return p.valid(); });
  if (underWay && probes.parents == hostParents) return;
  dropProbesAhead();
  try {
    for (const QString& parent : hostParents)
      probes.pending.push_back(std::async(std::launch::async, probeChildrenOf, parent));
    probes.parents = hostParents;
  } catch (const std::system_error&) {
    // No thread to spare: the tree probes what is left when it expands.
    probes.parents = QStringList(hostParents.mid(0, probes.pending.size()));
  }
}

std::vector<bool> hostHaveSubfolders(const QStringList& hostFolders, int attributes) {
  // 0 not yet known, 1 none, 2 some: folders read in this scope answer from their reading.
  std::vector<char> found(static_cast<size_t>(hostFolders.size()), 0);
  for (qsizetype i = 0; i < hostFolders.size(); ++i)
    if (const auto held = listings().held(hostFolders[i]))
      found[i] = holdsSubfolder(*held, attributes) ? 2 : 1;
    else if (const auto marks = takeProbedAhead(hostFolders[i]))
      found[i] = marksAdmit(*marks, attributes) ? 2 : 1;
  inParallel(hostFolders.size(), kProbesPerThread, [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
      if (!found[i]) found[i] = hostHasSubfolder(hostFolders[i], attributes) ? 2 : 1;
  });
  std::vector<bool> answers;
  answers.reserve(found.size());
  for (char f : found) answers.push_back(f == 2);
  return answers;
}

}  // namespace os
