#pragma once
// Where the Windows folder and the shell's special folders lie. Users create one object per
// use and drop it afterwards.
#include <QString>

namespace quor {

class SpecialDir {
 public:
  // Reads the Windows folder's path from the system.
  SpecialDir();
  // The Windows folder as the system gives it (a trailing "\" only at a drive root).
  QString Windows() const { return windows_; }
  // The path of the shell folder with that number (16 the desktop folder, 5 the personal
  // documents); "" when the system cannot resolve it.
  QString SpecialDirPath(int folderNumber) const;
  // The text up to its first NUL; a text without one comes back trimmed of blanks.
  static QString DelNull(const QString& text);

 private:
  QString windows_;
};

}  // namespace quor
