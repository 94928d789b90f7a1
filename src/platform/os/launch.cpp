#include "platform/os/launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/hostname.h"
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
  if (!hostIsFolder(host)) return false;
  const QString opener = QStandardPaths::findExecutable(desktopOpener());
  const QUrl url = hostFileUrl(host);
  if (opener.isEmpty()) return QDesktopServices::openUrl(url);
  // An argument goes out as UTF-8: a folder whose name is not goes as an address, which
  // carries its bytes.
  const bool plain = host.toUtf8() == encodeHostName(host);
  return QProcess::startDetached(opener, {plain ? host : QString::fromLatin1(url.toEncoded())});
}

}  // namespace os
