#pragma once
// Drive paths ("c:\dir\file") over host paths, both ways, and the small path helpers.
#include <QString>
#include <QStringList>
#include <optional>

namespace os {

struct DrivePath {
  QChar letter;       // lower case; null when the text is not a drive path
  QStringList names;  // the names below the root
};

// Splits "c:\a\b" (also "c:/a/b", "C:", "c:\") into drive and names; nullopt when not a
// drive path. Empty names (doubled separators) are dropped.
std::optional<DrivePath> parseDrivePath(const QString& path);

// Host path of a drive path. Each name is tried exactly, then without regard to case
// (the first match in listing order); a name that matches nothing is used as given, so a
// path for creation translates too. Throws lang::Error 68 for an unknown drive, 71 for a
// drive that is not ready, 76 for a text that is not a drive path.
QString toHostPath(const QString& drivePath);

// Drive path of an absolute host path, through the drive whose folder holds it (the
// deepest one); nullopt when no drive holds it or a name cannot be written as a drive
// path (it holds "\").
std::optional<QString> toDrivePath(const QString& hostPath);

// "c:\a\b\" -> "c:\a\b"; a root stays "c:\". Separators become "\".
QString normalizeDrivePath(const QString& path);

// Parent folder of a drive path ("c:\a\b" -> "c:\a", "c:\a" -> "c:\").
QString parentPath(const QString& path);
// "c:\a" + "b" -> "c:\a\b"; "c:\" + "b" -> "c:\b".
QString joinPath(const QString& folder, const QString& name);

}  // namespace os
