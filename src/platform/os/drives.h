#pragma once
// The drive table: each drive letter stands for one host folder. By default c: is "/" and
// d:, e:, ... are the mounted removable, optical and network file systems; QUOR_DRIVES
// ("c=/srv/pics;d=/mnt/usb") replaces the table.
#include <QString>
#include <optional>
#include <vector>

namespace os {

// Drive types in the numbering of the system's drive-type query.
enum DriveType : int {
  driveUnknown = 0,
  driveNoRootDir = 1,
  driveRemovable = 2,
  driveFixed = 3,
  driveRemote = 4,
  driveCdRom = 5,
  driveRamDisk = 6,
};

struct Drive {
  QChar letter;      // lower case
  QString hostRoot;  // absolute host folder, no trailing "/" except for "/"
};

class DriveTable {
 public:
  static const std::vector<Drive>& drives();
  // Reads QUOR_DRIVES (or the mount table) again.
  static void reload();
  static const Drive* find(QChar letter);
  // Adds a drive for a host folder that no drive holds; returns its letter.
  static QChar addDrive(const QString& hostRoot);
};

// Drive type of a root such as "c:\" or "c:" (the system's drive-type query).
int driveType(const QString& root);
// True when the drive's folder is there.
bool driveReady(QChar letter);
// Volume label ("" when none) and the file-system name of a drive.
QString volumeLabel(QChar letter);
QString fileSystemName(QChar letter);
// The drive list's entry for a drive: "c:" and, where the drive has one, a blank and the
// volume label or network name in brackets.
QString driveListEntry(const Drive& drive);

}  // namespace os
