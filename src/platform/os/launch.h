#pragma once
// Starting the desktop's file manager on a folder: the program gets the folder as one
// argument of its own, never through a shell's command line.
#include <QString>

namespace os {

// The command that opens folders and files through the desktop (xdg-open).
QString desktopOpener();

// Opens a folder (a drive path) in the desktop's file manager; with an empty path, the
// user's home folder. False when the folder cannot be reached or nothing could be started;
// then `whyNot`, when given, receives a line for the user saying what could not be started.
bool startFileManager(const QString& drivePath = QString(), QString* whyNot = nullptr);

}  // namespace os
