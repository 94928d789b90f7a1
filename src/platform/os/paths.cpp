/*
 * Translates between drive paths and host paths and does text-only work on drive paths. Going to
 * the host, the text is split into letter and names, the drive table supplies the root, and the
 * names are resolved one at a time against the disk. Going back, the deepest drive root that holds
 * the path is replaced by its letter. The remaining helpers do not touch the disk, so they also
 * work for paths that do not exist.
 */
#include "platform/os/paths.h"

#include <sys/stat.h>

#include <QDir>

#include "platform/lang/error.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/hostname.h"

namespace os {

std::optional<DrivePath> parseDrivePath(const QString& path) {
  // isLetter() also accepts letters such as "é"; the 127 limit leaves a-z and A-Z.
  if (path.size() < 2 || path[1] != u':' || !path[0].isLetter() || path[0].unicode() > 127)
    return std::nullopt;
  DrivePath out;
  out.letter = path[0].toLower();
  QString rest = path.mid(2);
  rest.replace(u'/', u'\\');
  for (const QString& name : rest.split(u'\\', Qt::SkipEmptyParts)) out.names << name;
  return out;
}

namespace {

// The host entry of `folder` named `name`: exact first, then the first match without case.
QString resolveName(const QString& hostFolder, const QString& name) {
  if (name == u"." || name == u"..") return name;
  const QString exact = hostFolder == u"/" ? u'/' + name : hostFolder + u'/' + name;
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an exact match.
  if (lstat(encodeHostName(exact).constData(), &st) == 0) return name;
  const auto listing = hostListing(hostFolder);
  for (const DirEntry& entry : *listing)
    if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return entry.name;
  return name;
}

}  // namespace

QString toHostPath(const QString& drivePath) {
  const auto parsed = parseDrivePath(drivePath);
  if (!parsed) throw lang::Error(lang::errPathNotFound);
  const Drive* drive = DriveTable::find(parsed->letter);
  if (!drive) throw lang::Error(lang::errDeviceUnavailable);
  if (!hostIsFolder(drive->hostRoot)) throw lang::Error(lang::errDiskNotReady);
  QString host = drive->hostRoot;
  for (const QString& name : parsed->names) {
    const QString resolved = resolveName(host, name);
    if (resolved == u"..") {
      // At the drive's root ".." is dropped, so "c:\..\a" resolves like "c:\a".
      if (host != drive->hostRoot) host = hostParent(host);
      continue;
    }
    if (resolved == u".") continue;
    host = host == u"/" ? u'/' + resolved : host + u'/' + resolved;
  }
  return host;
}

std::optional<QString> toDrivePath(const QString& hostPath) {
  if (!QDir::isAbsolutePath(hostPath)) return std::nullopt;
  const QString clean = QDir::cleanPath(hostPath);
  const Drive* best = nullptr;
  for (const Drive& d : DriveTable::drives()) {
    // The added "/" keeps a root "/mnt/a" from claiming "/mnt/ab".
    const bool holds =
        d.hostRoot == u"/" || clean == d.hostRoot || clean.startsWith(d.hostRoot + u'/');
    if (holds && (!best || d.hostRoot.size() > best->hostRoot.size())) best = &d;
  }
  if (!best) return std::nullopt;
  // When the path is the root itself, mid() starts past the end and yields an empty text, giving
  // "c:\".
  QString rest = best->hostRoot == u"/" ? clean.mid(1) : clean.mid(best->hostRoot.size() + 1);
  if (rest.contains(u'\\')) return std::nullopt;
  rest.replace(u'/', u'\\');
  return QString(best->letter) + QStringLiteral(":\\") + rest;
}

QString normalizeDrivePath(const QString& path) {
  QString p = path;
  p.replace(u'/', u'\\');
  if (p.size() == 2 && p[1] == u':') return p + u'\\';
  if (p.size() > 3 && p.endsWith(u'\\')) {
    while (p.size() > 3 && p.endsWith(u'\\')) p.chop(1);
  }
  return p;
}

QString parentPath(const QString& path) {
  const QString p = normalizeDrivePath(path);
  const int cut = p.lastIndexOf(u'\\');
  if (cut < 0) return p;
  // For "c:\a" the cut is 2, so three characters keep the root's separator; "c:\" is its own
  // parent.
  if (cut <= 2) return p.left(3);
  return p.left(cut);
}

QString joinPath(const QString& folder, const QString& name) {
  if (folder.endsWith(u'\\')) return folder + name;
  return folder + u'\\' + name;
}

}  // namespace os
