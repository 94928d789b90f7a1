#include "platform/os/shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <optional>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

namespace {
constexpr int kOk = 42, kFileNotFound = 2, kNoAssociation = 31;
}

QString internetShortcutUrl(const QByteArray& contents) {
  for (QByteArray line : contents.split('\n')) {
    line = line.trimmed();
    // The match ignores case, but the value is cut from the original line, so the address keeps
    // its own letters. The first match wins.
    if (line.toUpper().startsWith("URL=")) return QString::fromUtf8(line.mid(4)).trimmed();
  }
  return QString();
}

namespace {

// The address to open for a file: its own, or the URL= of an Internet shortcut.
std::optional<QUrl> urlOfFile(const QString& host) {
  if (!hostExists(host)) return std::nullopt;
  if (!host.endsWith(QStringLiteral(".url"), Qt::CaseInsensitive)) return hostFileUrl(host);
  QFile file(host);
  if (hostIsFolder(host) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QUrl(internetShortcutUrl(file.readAll()));
}

}  // namespace

int ShellExecute(const QString& /*verb*/, const QString& path, const QString& /*parameters*/,
                 const QString& /*directory*/, int /*show*/) {
  QUrl url;
  if (parseDrivePath(path) || path.startsWith(u'/')) {
    QString host = path;
    try {
      if (parseDrivePath(path)) host = toHostPath(path);
    } catch (const lang::Error&) {
      return kFileNotFound;
    }
    const auto found = urlOfFile(host);
    if (!found) return kFileNotFound;
    if (found->isEmpty()) return kNoAssociation;
    url = *found;
  } else {
    url = QUrl::fromUserInput(path);
  }
  // The desktop opens it with its own program, given the path as one argument; nothing
  // passes through a shell.
  return QDesktopServices::openUrl(url) ? kOk : kNoAssociation;
}

}  // namespace os
