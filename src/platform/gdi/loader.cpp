#include "platform/gdi/loader.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/lang/error.h"
#include "platform/os/files.h"

namespace gdi {

namespace {

constexpr int errInvalidPicture = 481;

QByteArray formatOf(const QByteArray& b) {
  if (b.startsWith("BM")) return "bmp";
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return "gif";
  if (b.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (b.startsWith(QByteArray("\0\0\1\0", 4))) return "ico";
  if (b.startsWith(QByteArray("\0\0\2\0", 4))) return "cur";
  return QByteArray();
}

}  // namespace

Picture loadPictureFromBytes(const QByteArray& bytes) {
  const QByteArray format = formatOf(bytes);
  if (format.isEmpty()) throw lang::Error(errInvalidPicture, QStringLiteral("Invalid picture"));
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  const QImage image = reader.read();
  if (image.isNull()) throw lang::Error(errInvalidPicture, QStringLiteral("Invalid picture"));
  return Picture::fromImage(image, format == "ico" || format == "cur" ? picIcon : picBitmap);
}

Picture LoadPicture(const QString& drivePath) {
  if (drivePath.isEmpty()) return Picture();
  return loadPictureFromBytes(os::readWholeFile(drivePath));
}

}  // namespace gdi
