#include "platform/os/launch.h"

#include <QCoreApplication>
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

namespace {

bool failed(QString* whyNot, const QString& line) {
  if (whyNot) *whyNot = line;
  return false;
}

// xdg-open's answer 3 means it found no program for the folder.
QString openerFailure(const QString& opener, const QString& host, int code) {
  if (code == 3)
    return QStringLiteral("%1 %2 は開くプログラムを見つけられませんでした").arg(opener, host);
  return QStringLiteral("%1 %2 が失敗しました（終了コード %3）").arg(opener, host).arg(code);
}

// Runs the opener without waiting for it; its output goes where the program's goes. The
// process object lives until the opener ends, which may be when the file manager ends.
bool startWatched(const QString& opener, const QString& host, const LateFailure& lateFailure) {
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, process,
                   [=](int code, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && code != 0)
                       lateFailure(openerFailure(opener, host, code));
                     process->deleteLater();
                   });
  process->start(opener, {host});
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}

}  // namespace

bool startFileManager(const QString& drivePath, QString* whyNot, const LateFailure& lateFailure) {
  QString host = QDir::homePath();
  if (!drivePath.isEmpty()) {
    try {
      host = toHostPath(drivePath);
    } catch (const lang::Error&) {
      return failed(whyNot, QStringLiteral("フォルダ %1 がありません").arg(drivePath));
    }
  }
  if (!hostIsFolder(host))
    return failed(
        whyNot,
        QStringLiteral("フォルダ %1 がありません").arg(drivePath.isEmpty() ? host : drivePath));
  const QString opener = QStandardPaths::findExecutable(desktopOpener());
  const QUrl url = hostFileUrl(host);
  if (opener.isEmpty()) {
    // Qt may still know another opener of the desktop.
    if (QDesktopServices::openUrl(url)) return true;
    return failed(whyNot, QStringLiteral("%1 が見つかりません（Debian のパッケージ xdg-utils）")
                              .arg(desktopOpener()));
  }
  // An argument goes out as UTF-8: a folder whose name is not goes as an address, which
  // carries its bytes.
  const bool plain = host.toUtf8() == encodeHostName(host);
  const QString argument = plain ? host : QString::fromLatin1(url.toEncoded());
  if (lateFailure ? startWatched(opener, argument, lateFailure)
                  : QProcess::startDetached(opener, {argument}))
    return true;
  return failed(whyNot, QStringLiteral("%1 %2 を起動できませんでした").arg(opener, host));
}

}  // namespace os
