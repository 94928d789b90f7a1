/*
 * Both queries find a folder, express it as a drive path and pad it into the caller's buffer
 * through fillBuffer. GetWindowsDirectory has a fallback for every case, while
 * SHGetSpecialFolderPath can fail at three points. Neither checks that the folder exists on disk.
 */
#include "platform/os/knownfolders.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/os/drives.h"
#include "platform/os/paths.h"

namespace os {

namespace {

// The path followed by NULs up to the buffer's size; a path that does not fit is cut off.
QString fillBuffer(const QString& path, int size) {
  // One place is held back for the closing NUL: "c:\" with size 3 becomes "c:" and one NUL, and a
  // size of 0 or less gives an empty buffer.
  QString buffer = path.left(std::max(0, size - 1));
  buffer.append(QString(std::max(0, size - static_cast<int>(buffer.size())), QChar(0)));
  return buffer;
}

QString windowsFolder() {
  const QString env = qEnvironmentVariable("QUOR_WINDIR");
  if (!env.isEmpty()) {
    if (parseDrivePath(env)) return normalizeDrivePath(env);
    // A host folder outside every drive is passed over, and a drive root is used instead.
    if (auto drive = toDrivePath(env)) return normalizeDrivePath(*drive);
  }
  if (DriveTable::find(u'c')) return QStringLiteral("c:\\");
  const auto& drives = DriveTable::drives();
  return drives.empty() ? QStringLiteral("c:\\")
                        : QString(drives.front().letter) + QStringLiteral(":\\");
}

std::optional<QStandardPaths::StandardLocation> locationOf(int csidl) {
  switch (csidl) {
    case csidlDesktop:
    case csidlDesktopDirectory: return QStandardPaths::DesktopLocation;
    case csidlPersonal: return QStandardPaths::DocumentsLocation;
    case csidlMyMusic: return QStandardPaths::MusicLocation;
    case csidlMyVideo: return QStandardPaths::MoviesLocation;
    case csidlMyPictures: return QStandardPaths::PicturesLocation;
    case csidlProfile: return QStandardPaths::HomeLocation;
    default: return std::nullopt;
  }
}

}  // namespace

int GetWindowsDirectory(QString& buffer, int size) {
  const QString path = windowsFolder();
  buffer = fillBuffer(path, size);
  return std::min(static_cast<int>(path.size()), std::max(0, size - 1));
}

bool SHGetSpecialFolderPath(int csidl, QString& buffer, int size) {
  // Filling first means each early return below leaves NULs, not the caller's old text.
  buffer = fillBuffer(QString(), size);
  const auto location = locationOf(csidl);
  if (!location) return false;
  const QString host = QStandardPaths::writableLocation(*location);
  if (host.isEmpty()) return false;
  const auto drive = toDrivePath(host);
  if (!drive) return false;
  buffer = fillBuffer(normalizeDrivePath(*drive), size);
  return true;
}

}  // namespace os
