/*
 * Maps drive letters to host folders and answers questions about a drive from the file system
 * behind it. The table is one shared vector, built on first use and kept sorted by letter, and the
 * queries reach it through DriveTable::find. Pointers from find() must not be kept across addDrive
 * or reload, which move or replace the entries. driveObject and driveListEntry put their answers
 * together from the smaller queries.
 */
#include "platform/os/drives.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/hostname.h"

namespace os {

namespace {

// Trailing slashes go, so "/srv/pics/" and "/srv/pics" are one root where addDrive and volumeLabel
// compare the texts.
QString cleanHostRoot(const QString& path) {
  QString p = QDir::cleanPath(path);
  if (p.isEmpty()) p = QStringLiteral("/");
  return p;
}

std::vector<Drive> tableFromEnvironment(const QString& spec) {
  std::vector<Drive> out;
  for (const QString& item : spec.split(u';', Qt::SkipEmptyParts)) {
    const int eq = item.indexOf(u'=');
    // Exactly one character may stand before "=": "d=/mnt/usb" has eq 1, while "dd=/x" has 2 and
    // is skipped.
    if (eq != 1) continue;
    const QChar letter = item[0].toLower();
    if (letter < u'a' || letter > u'z') continue;
    const QString root = item.mid(eq + 1).trimmed();
    if (root.isEmpty() || !QDir::isAbsolutePath(root)) continue;
    out.push_back({letter, cleanHostRoot(root)});
  }
  std::sort(out.begin(), out.end(),
            [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
  // unique drops only neighbours, so it relies on the sort above to leave one drive for each
  // letter.
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Drive& a, const Drive& b) { return a.letter == b.letter; }),
            out.end());
  return out;
}

bool isMediaMount(const QString& root) {
  static const QStringList prefixes = {QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                       QStringLiteral("/mnt/")};
  for (const QString& p : prefixes)
    if (root.startsWith(p)) return true;
  return false;
}

std::vector<Drive> defaultTable() {
  std::vector<Drive> out{{u'c', QStringLiteral("/")}};
  QStringList mounts;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    if (isMediaMount(root)) mounts << root;
  }
  // Letters go out in path order, so the same mounts get the same letters in whatever order the
  // system lists them. Mounts after the 23rd find d: to z: used up and get none.
  mounts.sort();
  QChar next = u'd';
  for (const QString& root : mounts) {
    if (next > u'z') break;
    out.push_back({next, cleanHostRoot(root)});
    next = QChar(next.unicode() + 1);
  }
  return out;
}

std::vector<Drive>& table() {
  static std::vector<Drive> drives;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const QByteArray spec = qgetenv("QUOR_DRIVES");
    drives = spec.isEmpty() ? defaultTable() : tableFromEnvironment(decodeHostName(spec));
    // A setting without one usable entry counts as no setting, so the table is not left empty.
    if (drives.empty()) drives = defaultTable();
  }
  return drives;
}

QString mountFsType(const QString& hostRoot) {
  QStorageInfo info(hostRoot);
  return info.isValid() ? QString::fromLatin1(info.fileSystemType()) : QString();
}

}  // namespace

const std::vector<Drive>& DriveTable::drives() { return table(); }

void DriveTable::reload() {
  table().clear();
  const QByteArray spec = qgetenv("QUOR_DRIVES");
  table() = spec.isEmpty() ? defaultTable() : tableFromEnvironment(decodeHostName(spec));
  if (table().empty()) table() = defaultTable();
}

const Drive* DriveTable::find(QChar letter) {
  const QChar l = letter.toLower();
  for (const Drive& d : table())
    if (d.letter == l) return &d;
  return nullptr;
}

QChar DriveTable::addDrive(const QString& hostRoot) {
  const QString root = cleanHostRoot(hostRoot);
  for (const Drive& d : table())
    if (d.hostRoot == root) return d.letter;
  // The search starts at c:, so a: and b: come only from QUOR_DRIVES. The result is a null letter
  // when c: to z: are all taken.
  for (char16_t c = u'c'; c <= u'z'; ++c) {
    if (!find(QChar(c))) {
      table().push_back({QChar(c), root});
      std::sort(table().begin(), table().end(),
                [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
      return QChar(c);
    }
  }
  return QChar();
}

bool driveReady(QChar letter) {
  const Drive* d = DriveTable::find(letter);
  return d && hostIsFolder(d->hostRoot);
}

int driveType(const QString& root) {
  if (root.size() < 2 || root[1] != u':') return driveNoRootDir;
  const Drive* d = DriveTable::find(root[0]);
  if (!d) return driveNoRootDir;
  if (!hostIsFolder(d->hostRoot)) {
    // Under a media prefix a drive whose folder is missing still counts as removable, like a stick
    // that is not plugged in. The added "/" lets the root "/mnt" itself match the prefix "/mnt/".
    return isMediaMount(d->hostRoot + u'/') ? driveRemovable : driveNoRootDir;
  }
  const QString fs = mountFsType(d->hostRoot).toLower();
  if (fs == u"tmpfs" || fs == u"ramfs") return driveRamDisk;
  if (fs.startsWith(u"nfs") || fs == u"cifs" || fs == u"smb3" || fs == u"smbfs" ||
      fs.contains(u"sshfs") || fs == u"9p")
    return driveRemote;
  if (fs == u"iso9660" || fs == u"udf") return driveCdRom;
  // Comes after the network and optical tests, so a network share mounted at "/mnt/nas" is remote,
  // not removable.
  if (isMediaMount(d->hostRoot + u'/')) return driveRemovable;
  return driveFixed;
}

QString volumeLabel(QChar letter) {
  const Drive* d = DriveTable::find(letter);
  if (!d) return QString();
  QStorageInfo info(d->hostRoot);
  // QStorageInfo describes the volume that contains the folder. For a drive at "/srv/pics" on the
  // volume "/" the label would be that of the whole volume, so none is given.
  if (!info.isValid() || info.rootPath() != d->hostRoot) return QString();
  return info.name();
}

QString fileSystemName(QChar letter) {
  const Drive* d = DriveTable::find(letter);
  return d ? mountFsType(d->hostRoot) : QString();
}

QString driveListEntry(const Drive& drive) {
  QString entry = QString(drive.letter) + u':';
  const int type = driveType(entry);
  if (type == driveRemote) {
    QStorageInfo info(drive.hostRoot);
    const QString share = QString::fromLocal8Bit(info.device());
    if (!share.isEmpty()) entry += QStringLiteral(" [") + share + u']';
  } else if (driveReady(drive.letter)) {
    const QString label = volumeLabel(drive.letter);
    if (!label.isEmpty()) entry += QStringLiteral(" [") + label + u']';
  }
  return entry;
}

DriveObject driveObject(QChar letter) {
  const Drive* d = DriveTable::find(letter);
  if (!d) throw lang::Error(lang::errDeviceUnavailable);
  struct statvfs vfs;
  if (!hostIsFolder(d->hostRoot) || statvfs(encodeHostName(d->hostRoot).constData(), &vfs) != 0)
    throw lang::Error(lang::errDiskNotReady);
  DriveObject out;
  out.letter = d->letter;
  out.volumeName = volumeLabel(d->letter);
  out.fileSystem = fileSystemName(d->letter);
  // statvfs counts blocks in units of f_frsize. Both factors are widened first, so the product is
  // worked out in 64 bits.
  out.totalBytes = static_cast<int64_t>(vfs.f_blocks) * static_cast<int64_t>(vfs.f_frsize);
  out.freeBytes = static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
  out.serialNumber = static_cast<int32_t>(static_cast<uint32_t>(vfs.f_fsid));
  const int type = driveType(QString(d->letter) + u':');
  // From removable to RAM disk the two numberings differ by one: driveRemote 4 becomes objNetwork
  // 3. Types below that range become objUnknown.
  out.driveType = type >= driveRemovable && type <= driveRamDisk ? type - 1 : objUnknown;
  if (type == driveRemote)
    out.shareName = QString::fromLocal8Bit(QStorageInfo(d->hostRoot).device());
  return out;
}

}  // namespace os
