/*
 * Remembers a current folder for each drive, and the drive recorded last, in two process-wide
 * variables that setDriveCurrentFolder writes together. Entries are checked when read, not when
 * stored: driveCurrentFolder falls back if the folder is gone or the drive now stands for another
 * host folder. currentFolder goes through the same check.
 */
#include "platform/os/curdir.h"

#include <QDir>
#include <map>

#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/paths.h"

namespace os {

namespace {
// Each folder is kept with the host folder its drive stood for, so a drive table read again
// (another mapping) does not inherit it.
struct CurrentFolder {
  QString folder, hostRoot;
};
std::map<QChar, CurrentFolder>& currentFolders() {
  static std::map<QChar, CurrentFolder> folders;
  return folders;
}
QChar& lastRecordedDrive() {
  static QChar letter;
  return letter;
}
// A drive missing from the table has an empty root, so a folder recorded while the drive was there
// no longer matches.
QString hostRootOf(QChar letter) {
  const Drive* d = DriveTable::find(letter);
  return d ? d->hostRoot : QString();
}
}  // namespace

QString processCurrentFolder() {
  if (auto p = toDrivePath(QDir::currentPath())) return *p;
  const auto& drives = DriveTable::drives();
  return drives.empty() ? QStringLiteral("c:\\")
                        : QString(drives.front().letter) + QStringLiteral(":\\");
}

QString driveCurrentFolder(QChar letter) {
  letter = letter.toLower();
  const auto it = currentFolders().find(letter);
  if (it != currentFolders().end() && it->second.hostRoot == hostRootOf(letter) &&
      folderExists(it->second.folder))
    return it->second.folder;
  const QString process = processCurrentFolder();
  if (process[0].toLower() == letter) return process;
  return QString(letter) + QStringLiteral(":\\");
}

void setDriveCurrentFolder(const QString& folder) {
  const auto parsed = parseDrivePath(folder);
  // A text that is no drive path changes neither the map nor the last drive.
  if (!parsed) return;
  currentFolders()[parsed->letter] = {normalizeDrivePath(folder), hostRootOf(parsed->letter)};
  lastRecordedDrive() = parsed->letter;
}

QString currentFolder() {
  const QChar letter = lastRecordedDrive();
  return letter.isNull() ? processCurrentFolder() : driveCurrentFolder(letter);
}

}  // namespace os
