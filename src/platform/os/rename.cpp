#include "platform/os/rename.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>

#include <QHash>
#include <cerrno>

#include "platform/lang/error.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

namespace {

// The names of a host folder by their case-folded form (Linux may hold several spellings of
// one name); readdir only, no stat per entry.
using FoldedNames = QHash<QString, QStringList>;
FoldedNames folderNames(const QString& hostFolder) {
  FoldedNames names;
  DIR* dir = opendir(encodeHostName(hostFolder).constData());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) {
    const QString name = decodeHostName(e->d_name);
    names[name.toCaseFolded()] << name;
  }
  closedir(dir);
  return names;
}

// The name on disk that a drive path's name stands for: the exact spelling, else the first.
QString diskName(const FoldedNames& names, const QString& name) {
  const QStringList spellings = names.value(name.toCaseFolded());
  if (spellings.contains(name)) return name;
  return spellings.value(0);
}

int errorOf(int err) {
  switch (err) {
    case ENOENT: return lang::errFileNotFound;
    case EEXIST:
    case ENOTEMPTY: return lang::errFileExists;
    case EACCES:
    case EPERM:
    case EROFS: return lang::errPermissionDenied;
    default: return lang::errPathFileAccess;
  }
}

bool plainName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." &&
         name != u"..";
}

// Renames `from` to `to` inside one host folder whose names are `names` (kept up to date).
int renameOne(const QString& hostFolder, FoldedNames& names, const QString& from,
              const QString& to) {
  if (!plainName(from) || !plainName(to)) return lang::errPathFileAccess;
  const QString oldFolded = from.toCaseFolded(), newFolded = to.toCaseFolded();
  const QString old = diskName(names, from);
  if (old.isEmpty()) return lang::errFileNotFound;
  // The file has that name already: nothing to do.
  if (old == to) return 0;
  // Taken: any other spelling of the new name (the file's own name in another case is free).
  for (const QString& spelling : names.value(newFolded))
    if (spelling != old) return lang::errFileExists;
  const QByteArray a = encodeHostName(hostFolder + u'/' + old);
  const QByteArray b = encodeHostName(hostFolder + u'/' + to);
  // The kernel refuses to replace, so a file made in the meantime is not lost either.
  if (renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) != 0)
    return errorOf(errno);
  names[oldFolded].removeOne(old);
  if (names[oldFolded].isEmpty()) names.remove(oldFolded);
  names[newFolded] << to;
  return 0;
}

QString lastName(const QString& drivePath) {
  const QString p = normalizeDrivePath(drivePath);
  return p.mid(p.lastIndexOf(u'\\') + 1);
}

}  // namespace

void Name(const QString& from, const QString& to) {
  const QString fromFolder = toHostPath(parentPath(from));
  const QString toFolder = toHostPath(parentPath(to));
  int err = 0;
  if (fromFolder == toFolder) {
    FoldedNames names = folderNames(toFolder);
    err = renameOne(toFolder, names, lastName(from), lastName(to));
  } else {
    // A move to another folder: the clash is checked in the target folder.
    const FoldedNames target = folderNames(toFolder);
    const FoldedNames source = folderNames(fromFolder);
    const QString name = lastName(to);
    const QString old = diskName(source, lastName(from));
    if (!plainName(name))
      err = lang::errPathFileAccess;
    else if (old.isEmpty())
      err = lang::errFileNotFound;
    else if (target.contains(name.toCaseFolded()))
      err = lang::errFileExists;
    else if (renameat2(AT_FDCWD, encodeHostName(fromFolder + u'/' + old).constData(), AT_FDCWD,
                       encodeHostName(toFolder + u'/' + name).constData(), RENAME_NOREPLACE) != 0)
      err = errorOf(errno);
  }
  if (err) throw lang::Error(err);
}

std::vector<int> renameInFolder(const QString& folder, const std::vector<RenameStep>& steps) {
  const QString host = toHostPath(folder);
  FoldedNames names = folderNames(host);
  std::vector<int> results;
  results.reserve(steps.size());
  for (const RenameStep& s : steps) results.push_back(renameOne(host, names, s.from, s.to));
  return results;
}

}  // namespace os
