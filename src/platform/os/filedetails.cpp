// The details the file information box shows: times and the type name.
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace os {

namespace {

QDateTime fromStatx(const struct statx_timestamp& t) {
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

QString existingHost(const QString& drivePath) {
  const QString host = toHostPath(drivePath);
  if (!hostExists(host)) {
    throw lang::Error(hostIsFolder(hostParent(host)) ? lang::errFileNotFound
                                                     : lang::errPathNotFound);
  }
  return host;
}

// The interface is Japanese whatever the user's locale: a type's Japanese name, read from the
// database's file of the type (the toolkit gives names in the default locale only, and
// changing that would race with the file dialogs' threads); its default name where the file
// has none.
QString japaneseComment(const QMimeType& type) {
  static QMutex guard;
  static QHash<QString, QString> names;
  const QMutexLocker lock(&guard);
  const auto known = names.constFind(type.name());
  if (known != names.constEnd()) return *known;
  QString name;
  QFile file(
      QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                             QStringLiteral("mime/") + type.name() + QStringLiteral(".xml")));
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&file);
    while (name.isEmpty() && !xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"comment" &&
          xml.attributes().value(QStringLiteral("xml:lang")) == u"ja")
        name = xml.readElementText().trimmed();
    }
  }
  if (name.isEmpty()) name = type.comment().trimmed();
  names.insert(type.name(), name);
  return name;
}

}  // namespace

FileTimes fileTimes(const QString& drivePath) {
  const QString host = existingHost(drivePath);
  struct statx sx;
  if (statx(AT_FDCWD, encodeHostName(host).constData(), 0,
            STATX_BTIME | STATX_MTIME | STATX_ATIME | STATX_CTIME, &sx) != 0)
    throw lang::Error(lang::errPathFileAccess);
  FileTimes times;
  times.modified = fromStatx(sx.stx_mtime);
  times.accessed = fromStatx(sx.stx_atime);
  times.birthKnown = (sx.stx_mask & STATX_BTIME) != 0;
  if (times.birthKnown) {
    times.created = fromStatx(sx.stx_btime);
  } else {
    const QDateTime changed = fromStatx(sx.stx_ctime);
    times.created = std::min(changed, times.modified);
  }
  return times;
}

QString fileTypeName(const QString& drivePath) {
  return hostFileTypeName(QFileInfo(existingHost(drivePath)));
}

QString hostFileTypeName(const QFileInfo& info) {
  static const QMimeDatabase db;
  // Matched by name first, as the desktop's file managers label files, and by content only
  // where the name says nothing (reading a special file's content could block).
  const QMimeType type = info.isFile() ? db.mimeTypeForFile(info, QMimeDatabase::MatchDefault)
                                       : db.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return japaneseComment(type);
}

}  // namespace os
