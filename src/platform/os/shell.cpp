#include "platform/os/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

namespace {
constexpr int kOk = 42, kFileNotFound = 2, kNoAssociation = 31;
}

QString internetShortcutUrl(const QByteArray& contents) {
  for (QByteArray line : contents.split('\n')) {
    line = line.trimmed();
    if (line.toUpper().startsWith("URL=")) return QString::fromUtf8(line.mid(4)).trimmed();
  }
  return QString();
}

int ShellExecute(const QString& /*verb*/, const QString& path, const QString& /*parameters*/,
                 const QString& /*directory*/, int /*show*/) {
  QUrl url;
  if (parseDrivePath(path)) {
    QString host;
    try {
      host = toHostPath(path);
    } catch (const lang::Error&) {
      return kFileNotFound;
    }
    if (!hostExists(host)) return kFileNotFound;
    if (host.endsWith(QStringLiteral(".url"), Qt::CaseInsensitive)) {
      try {
        const QString target = internetShortcutUrl(readWholeFile(path));
        if (target.isEmpty()) return kNoAssociation;
        url = QUrl(target);
      } catch (const lang::Error&) {
        return kFileNotFound;
      }
    } else {
      url = hostFileUrl(host);
    }
  } else {
    url = QUrl::fromUserInput(path);
  }
  // The desktop opens it with its own program, given the path as one argument; nothing
  // passes through a shell.
  return QDesktopServices::openUrl(url) ? kOk : kNoAssociation;
}

}  // namespace os
