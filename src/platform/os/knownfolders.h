#pragma once
// Where the system's folders lie: the Windows folder and the shell's special folders, each
// written into a buffer of a given size and ended by NUL characters, as the system does.
#include <QString>

namespace os {

// Shell folder numbers (CSIDL) the program knows.
enum SpecialFolder : int {
  csidlDesktop = 0,
  csidlPersonal = 5,
  csidlMyMusic = 13,
  csidlMyVideo = 14,
  csidlDesktopDirectory = 16,
  csidlMyPictures = 39,
  csidlProfile = 40,
};

// The Windows folder: QUOR_WINDIR (a drive path, or a host folder that a drive holds), else
// the root of drive c: (the first drive's root when there is no c:). The buffer holds the
// path and NULs up to `size` characters; returns the path's length.
int GetWindowsDirectory(QString& buffer, int size);

// The folder of a shell folder number, from the user's XDG folders, as a drive path in a
// buffer as above. False (and a buffer of NULs) when the number is unknown or the folder lies
// outside every drive.
bool SHGetSpecialFolderPath(int csidl, QString& buffer, int size);

}  // namespace os
