#pragma once
// What the program carries from one run to the next, saved at a normal exit: the settings
// file, the filter file and the tray-start value. A save that fails tells the user which
// file could not be written and leaves the previous one as it was; the caller goes on.
// Files are named by their host path: the drive letter of the program folder is the
// program's own and means nothing to the user outside it.
#include <QByteArray>
#include <QString>
#include <functional>

#include "core/userfilter.h"
#include "mainwin/settingsfile.h"

namespace quor {

// Replaces a file atomically; on failure shows which file could not be saved and returns
// false.
bool saveFileOrReport(const QString& drivePath, const QByteArray& bytes);

// Runs the start-up reading of a file of the program. When the file exists but cannot be
// read, tells the user (`what` names the file's kind, such as "設定ファイル") which file it
// is, why, and that it will be left as it is, and returns false: the caller then starts
// without it and must not write it at exit, which would replace what could not be seen.
bool readOrKeep(const QString& what, const QString& drivePath, const std::function<void()>& read);

// The settings file and the filter file of the program folder, reported as above.
bool saveSettingsFile(const QString& programFolder, const SettingsRecord& record);
bool saveFilterFile(const QString& programFolder, const FilterTable& table);

// The tray-start value ("Quor" / "Task" / "Task"): on when its numeric value is not 0.
bool readTrayValue();
// Stores "1" or "0", reported as above.
bool saveTrayValue(bool taskStart);

}  // namespace quor
