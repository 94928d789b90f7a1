#include "platform/richtext/rtf_picture.h"

#include "platform/gdi/metafile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

namespace richtext {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kMaxSide = 16384;
constexpr int kFileHeaderSize = 14;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Little-endian fields of a header whose size the caller has checked.
uint32_t le16(const uchar* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uchar* p) { return le16(p) | le16(p + 2) << 16; }

// Bytes between the start of a device-independent bitmap and its bits; -1 when damaged.
int64_t dibBitsOffset(const QByteArray& dib) {
  if (dib.size() < 12) return -1;
  const auto* p = reinterpret_cast<const uchar*>(dib.constData());
  const uint32_t headerSize = le32(p);
  if (headerSize == 12) {  // the old core header: three-byte colour entries
    const uint32_t bits = le16(p + 10);
    return 12 + (bits <= 8 ? 3 * (int64_t(1) << bits) : 0);
  }
  if (headerSize < 40 || headerSize > uint32_t(dib.size())) return -1;
  const uint32_t bits = le16(p + 14);
  const uint32_t compression = le32(p + 16);
  const uint32_t used = le32(p + 32);
  int64_t colors = used ? int64_t(used) : (bits <= 8 ? int64_t(1) << bits : 0);
  int64_t masks = 0;
  if (headerSize == 40 && compression == kBitFields) masks = 12;
  if (headerSize == 40 && compression == kAlphaBitFields) masks = 16;
  return int64_t(headerSize) + masks + 4 * colors;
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

QByteArray bitmapFileFromDib(const QByteArray& dib) {
  const int64_t offset = dibBitsOffset(dib);
  if (offset < 0 || offset > dib.size()) return {};
  QByteArray file(kFileHeaderSize, '\0');
  file[0] = 'B';
  file[1] = 'M';
  qToLittleEndian<uint32_t>(uint32_t(kFileHeaderSize + dib.size()), file.data() + 2);
  qToLittleEndian<uint32_t>(uint32_t(kFileHeaderSize + offset), file.data() + 10);
  return file + dib;
}

QImage decodePicture(const PictureData& picture, qint64 maxPixels) {
  QByteArray file;
  const char* format = nullptr;
  switch (picture.kind) {
    case PictKind::Jpeg:
      file = picture.bytes;
      format = "JPEG";
      break;
    case PictKind::Dib:
      file = bitmapFileFromDib(picture.bytes);
      format = "BMP";
      break;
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
