#pragma once
// The current folder of each drive, as the platform keeps one per drive: a folder list set
// to a bare drive ("d:") goes to that drive's current folder.
#include <QString>

namespace os {

// The process's current folder as a drive path; outside every drive, the first drive's root.
QString processCurrentFolder();
// The current folder of a drive: the last one set for it while it still exists, else the
// process's current folder when that is on the drive, else the drive's root.
QString driveCurrentFolder(QChar letter);
// Records a folder (a drive path) as its drive's current folder.
void setDriveCurrentFolder(const QString& folder);
// The folder recorded last while it still exists (the one the program shows), else the
// process's current folder: where a dialog without a folder of its own opens.
QString currentFolder();

}  // namespace os
