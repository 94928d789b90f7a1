#include "platform/richtext/rtf_picture.h"

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/metafile.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace richtext {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kMaxSide = 16384;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double scaled(int goalTwips, int natural, int percent) {
  const double pixels = goalTwips > 0 ? goalTwips / kTwipsPerPixel : natural;
  const double factor = percent > 0 ? percent / 100.0 : 1.0;
  return std::clamp(pixels * factor, 1.0, kMaxSide);
}

}  // namespace

void PictureData::addHex(std::string_view text) {
  for (const char c : text) {
    const int v = hexValue(c);
    if (v < 0) continue;
    if (nibble_ < 0) {
      nibble_ = v;
    } else {
      bytes.append(char(nibble_ * 16 + v));
      nibble_ = -1;
    }
  }
}

QImage decodePicture(const PictureData& picture, qint64 maxPixels, int maxMilliseconds) {
  QByteArray file;
  const char* format = nullptr;
  switch (picture.kind) {
    case PictKind::Jpeg:
      file = picture.bytes;
      format = "JPEG";
      break;
    case PictKind::Dib: {
      // The bitmap decoder the metafile player uses reads it; the budget is checked first.
      const int64_t pixels = gdi::dibPixelCount(
          reinterpret_cast<const uchar*>(picture.bytes.constData()), picture.bytes.size());
      if (pixels < 0 || pixels > maxPixels) return QImage();
      return gdi::decodePackedDib(reinterpret_cast<const uchar*>(picture.bytes.constData()),
                                  picture.bytes.size());
    }
    case PictKind::Wmf: {
      // A metafile is drawn by our player once, at the size it is shown at, within the
      // budget left (scaled down past it).
      const gdi::Picture metafile = gdi::metafilePicture(picture.bytes);
      if (metafile.isNull()) return QImage();
      const QSizeF shown = displaySize(picture, metafile.pixelSize());
      return gdi::metafileImage(picture.bytes, shown, std::min(maxPixels, gdi::kMaxPlayedPixels),
                                maxMilliseconds);
    }
    default: return QImage();  // PNG, enhanced metafiles and device bitmaps are not read here
  }
  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels) return QImage();
  return reader.read();
}

QSizeF displaySize(const PictureData& picture, QSize natural) {
  return QSizeF(scaled(picture.goalWidth, natural.width(), picture.scaleX),
                scaled(picture.goalHeight, natural.height(), picture.scaleY));
}

}  // namespace richtext
