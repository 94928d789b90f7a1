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

// Drive types in the numbering of the scripting runtime's drive object.
enum DriveObjectType : int {
  objUnknown = 0,
  objRemovable = 1,
  objFixed = 2,
  objNetwork = 3,
  objCdRom = 4,
  objRamDisk = 5,
};

// What the scripting runtime's drive object tells of a drive.
struct DriveObject {
  QChar letter;        // lower case
  QString volumeName;  // "" when none
  QString fileSystem;  // "ext4", "vfat", ...
  QString shareName;   // the mount source of a network drive, else ""
  int64_t totalBytes = 0;
  int64_t freeBytes = 0;  // available to the user
  int32_t serialNumber = 0;
  int driveType = objUnknown;  // DriveObjectType
};

// The drive object of a drive. Throws lang::Error 68 for an unknown drive, 71 when the
// drive's folder is missing or cannot be queried.
DriveObject driveObject(QChar letter);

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
