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

namespace {

bool failed(QString* whyNot, const QString& line) {
  if (whyNot) *whyNot = line;
  return false;
}

}  // namespace

bool startFileManager(const QString& drivePath, QString* whyNot) {
  QString host = QDir::homePath();
  if (!drivePath.isEmpty()) {
    try {
      host = toHostPath(drivePath);
    } catch (const lang::Error&) {
      return failed(whyNot, QStringLiteral("フォルダ %1 がありません").arg(drivePath));
    }
  }
  if (!QFileInfo(host).isDir())
    return failed(
        whyNot,
        QStringLiteral("フォルダ %1 がありません").arg(drivePath.isEmpty() ? host : drivePath));
  const QString opener = QStandardPaths::findExecutable(desktopOpener());
  if (opener.isEmpty()) {
    // Qt may still know another opener of the desktop.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(host))) return true;
    return failed(whyNot, QStringLiteral("%1 が見つかりません（Debian のパッケージ xdg-utils）")
                              .arg(desktopOpener()));
  }
  if (QProcess::startDetached(opener, {host})) return true;
  return failed(whyNot, QStringLiteral("%1 %2 を起動できませんでした").arg(opener, host));
}

}  // namespace os
