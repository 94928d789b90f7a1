#include "platform/os/fileinfo.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/lang/error.h"
#include "platform/os/paths.h"
#include "platform/os/wildcard.h"

namespace os {

namespace {

const char kDosAttrib[] = "user.DOSATTRIB";
constexpr int kStoredBits = attrReadOnly | attrHidden | attrSystem | attrArchive;

// user.DOSATTRIB holds either the text form "0x20" or the binary record whose attribute
// word follows the version (v1) or the version pair and the valid-flags word (v3 and later).
std::optional<int> readDosAttrib(const QByteArray& host) {
  char buf[256];
  const ssize_t n = getxattr(host.constData(), kDosAttrib, buf, sizeof buf);
  if (n <= 0) return std::nullopt;
  const QByteArray value(buf, static_cast<int>(n));
  if (value.startsWith("0x") || value.startsWith("0X")) {
    int end = 2;
    while (end < value.size() && std::isxdigit(static_cast<unsigned char>(value[end]))) ++end;
    bool ok = false;
    const int bits = value.mid(2, end - 2).toInt(&ok, 16);
    if (ok) return bits;
    return std::nullopt;
  }
  auto u16 = [&](int at) {
    return static_cast<unsigned>(static_cast<unsigned char>(value[at])) |
           (static_cast<unsigned>(static_cast<unsigned char>(value[at + 1])) << 8);
  };
  auto u32 = [&](int at) { return u16(at) | (u16(at + 2) << 16); };
  if (value.size() >= 8 && u16(0) == 1) return static_cast<int>(u32(4));
  if (value.size() >= 12 && u16(0) >= 2 && u16(0) <= 5) return static_cast<int>(u32(8));
  return std::nullopt;
}

int attributesOf(const QString& host, const struct stat& st) {
  const QByteArray local = QFile::encodeName(host);
  const bool isDir = S_ISDIR(st.st_mode);
  if (auto stored = readDosAttrib(local)) {
    return (*stored & kStoredBits) | (isDir ? attrDirectory : 0);
  }
  int attr = isDir ? attrDirectory : attrArchive;
  const QString name = QFileInfo(host).fileName();
  if (name.startsWith(u'.')) attr |= attrHidden;
  if (!(st.st_mode & S_IWUSR)) attr |= attrReadOnly;
  return attr;
}

EntryKind kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISREG(mode)) return EntryKind::regular;
  return EntryKind::special;
}

void throwMissing(const QString& host) {
  // A missing entry in an existing folder is "file not found"; a missing folder on the way
  // is "path not found".
  throw lang::Error(QFileInfo(QFileInfo(host).path()).isDir() ? lang::errFileNotFound
                                                              : lang::errPathNotFound);
}

QCollator& listCollator() {
  static QCollator collator = [] {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
  }();
  return collator;
}

}  // namespace

std::optional<EntryKind> hostEntryKind(const QString& hostPath) {
  struct stat st;
  if (stat(QFile::encodeName(hostPath).constData(), &st) != 0) return std::nullopt;
  return kindOf(st.st_mode);
}

int hostAttributes(const QString& hostPath) {
  struct stat st;
  if (stat(QFile::encodeName(hostPath).constData(), &st) != 0) return -1;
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
  const QByteArray local = QFile::encodeName(host);
  if (setxattr(local.constData(), kDosAttrib, text.constData(), text.size() + 1, 0) != 0)
    throw lang::Error(errno == EACCES || errno == EPERM ? lang::errPermissionDenied
                                                        : lang::errPathFileAccess);
}

bool fileExists(const QString& drivePath) {
  try {
    const QString host = toHostPath(drivePath);
    const QFileInfo info(host);
    return info.exists() && !info.isDir();
  } catch (const lang::Error&) {
    return false;
  }
}

bool folderExists(const QString& drivePath) {
  try {
    return QFileInfo(toHostPath(drivePath)).isDir();
  } catch (const lang::Error&) {
    return false;
  }
}

bool pathExists(const QString& drivePath) {
  try {
    return QFileInfo::exists(toHostPath(drivePath));
  } catch (const lang::Error&) {
    return false;
  }
}

int64_t fileLength(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  const QFileInfo info(host);
  if (!info.exists()) throwMissing(host);
  return info.isDir() ? 0 : info.size();
}

QDateTime fileDateTime(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  const QFileInfo info(host);
  if (!info.exists()) throwMissing(host);
  return info.lastModified();
}

std::vector<DirEntry> listHostFolder(const QString& hostFolder) {
  std::vector<DirEntry> out;
  QDir dir(hostFolder);
  if (!dir.exists()) return out;
  const QFileInfoList infos = dir.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  out.reserve(infos.size());
  for (const QFileInfo& info : infos) {
    const QString name = info.fileName();
    if (name.contains(u'\\')) continue;
    const QByteArray local = QFile::encodeName(info.filePath());
    struct stat st;
    if (lstat(local.constData(), &st) != 0) continue;
    const bool link = S_ISLNK(st.st_mode);
    if (link && stat(local.constData(), &st) != 0) continue;
    const EntryKind kind = kindOf(st.st_mode);
    out.push_back({name, attributesOf(info.filePath(), st),
                   kind == EntryKind::regular ? static_cast<int64_t>(st.st_size) : 0, kind, link});
  }
  QCollator& collator = listCollator();
  std::sort(out.begin(), out.end(), [&](const DirEntry& a, const DirEntry& b) {
    const int c = collator.compare(a.name, b.name);
    return c != 0 ? c < 0 : a.name < b.name;
  });
  return out;
}

std::vector<DirEntry> Dir(const QString& spec, int attributes) {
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
  std::vector<DirEntry> out;
  const bool wild = pattern.contains(u'*') || pattern.contains(u'?');
  for (const DirEntry& entry : listHostFolder(host)) {
    const bool matches = wild ? matchWildcard(pattern, entry.name)
                              : entry.name.compare(pattern, Qt::CaseInsensitive) == 0;
    if (!matches) continue;
    const int demanded = entry.attributes & (attrHidden | attrSystem | attrDirectory);
    if ((demanded & ~attributes) != 0) continue;
    out.push_back(entry);
    if (!wild) break;
  }
  return out;
}

}  // namespace os

#include <QDirIterator>

namespace os {

bool hasSubfolder(const QString& drivePath, int attributes) {
  try {
    return hostHasSubfolder(toHostPath(drivePath), attributes);
  } catch (const lang::Error&) {
    return false;
  }
}

bool hostHasSubfolder(const QString& host, int attributes) {
  QDirIterator it(host, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QString path = it.next();
    if (it.fileName().contains(u'\\')) continue;
    const int attr = hostAttributes(path);
    if (attr < 0 || !(attr & attrDirectory)) continue;
    if ((attr & (attrHidden | attrSystem)) & ~attributes) continue;
    return true;
  }
  return false;
}

}  // namespace os
