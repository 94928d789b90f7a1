#pragma once
// Starting the desktop's file manager on a folder: the program gets the folder as one
// argument of its own, never through a shell's command line.
#include <QString>
#include <functional>

namespace os {

// The command that opens folders and files through the desktop (xdg-open).
QString desktopOpener();

// Told, with a line for the user, when the opener started but then failed (it found no file
// manager, for one); called later, from the event loop.
using LateFailure = std::function<void(const QString& whyNot)>;

// Opens a folder (a drive path) in the desktop's file manager; with an empty path, the
// user's home folder. False when the folder cannot be reached or nothing could be started;
// then `whyNot`, when given, receives a line for the user saying what could not be started.
bool startFileManager(const QString& drivePath = QString(), QString* whyNot = nullptr,
                      const LateFailure& lateFailure = {});

}  // namespace os
