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

// Little-endian fields of a header whose size the caller has checked.
uint32_t le16(const uchar* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uchar* p) { return le16(p) | le16(p + 2) << 16; }

// Pixels a device-independent bitmap's header claims; -1 when it is too short to tell.
int64_t dibPixels(const QByteArray& dib) {
  if (dib.size() < 12) return -1;
  const auto* p = reinterpret_cast<const uchar*>(dib.constData());
  if (le32(p) == 12) return int64_t(le16(p + 4)) * le16(p + 6);  // the old core header
  if (dib.size() < 16) return -1;
  const int64_t width = int32_t(le32(p + 4)), height = int32_t(le32(p + 8));
  return std::abs(width) * std::abs(height);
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

QImage decodePicture(const PictureData& picture, qint64 maxPixels) {
  QByteArray file;
  const char* format = nullptr;
  switch (picture.kind) {
    case PictKind::Jpeg:
      file = picture.bytes;
      format = "JPEG";
      break;
    case PictKind::Dib: {
      // The bitmap decoder the metafile player uses reads it; the budget is checked first.
      const int64_t pixels = dibPixels(picture.bytes);
      if (pixels < 0 || pixels > maxPixels) return QImage();
      return gdi::decodePackedDib(reinterpret_cast<const uchar*>(picture.bytes.constData()),
                                  picture.bytes.size());
    }
    case PictKind::Wmf: {
      // A metafile is drawn by our player at its natural size.
      const gdi::Picture metafile = gdi::metafilePicture(picture.bytes);
      const QSize size = metafile.pixelSize();
      if (metafile.isNull() || qint64(size.width()) * size.height() > maxPixels) return QImage();
      return metafile.toImage();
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
