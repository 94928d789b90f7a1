/*
 * Turns a drive path into a host folder, checks it, then starts desktopOpener's command, or asks
 * Qt to open the folder when that command is not found.
 */
#include "platform/os/launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/lang/error.h"
#include "platform/os/paths.h"

namespace os {

QString desktopOpener() { return QStringLiteral("xdg-open"); }

bool startFileManager(const QString& drivePath) {
  QString host = QDir::homePath();
  if (!drivePath.isEmpty()) {
    try {
      host = toHostPath(drivePath);
    } catch (const lang::Error&) {
      return false;
    }
  }
  // toHostPath accepts names that match nothing, so a missing folder is caught here.
  if (!QFileInfo(host).isDir()) return false;
  const QString opener = QStandardPaths::findExecutable(desktopOpener());
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(host));
  return QProcess::startDetached(opener, {host});
}

}  // namespace os
