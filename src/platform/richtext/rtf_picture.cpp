#include "platform/richtext/rtf_picture.h"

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

uint32_t le32(const QByteArray& b, int at) {
  return qFromLittleEndian<uint32_t>(b.constData() + at);
}
uint16_t le16(const QByteArray& b, int at) {
  return qFromLittleEndian<uint16_t>(b.constData() + at);
}

// Bytes between the start of a device-independent bitmap and its bits; -1 when damaged.
int64_t dibBitsOffset(const QByteArray& dib) {
  if (dib.size() < 12) return -1;
  const uint32_t headerSize = le32(dib, 0);
  if (headerSize == 12) {  // the old core header: three-byte colour entries
    const uint16_t bits = le16(dib, 10);
    return 12 + (bits <= 8 ? 3 * (int64_t(1) << bits) : 0);
  }
  if (headerSize < 40 || headerSize > uint32_t(dib.size())) return -1;
  const uint16_t bits = le16(dib, 14);
  const uint32_t compression = le32(dib, 16);
  const uint32_t used = le32(dib, 32);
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

QImage decodePicture(const PictureData& picture) {
  switch (picture.kind) {
    case PictKind::Jpeg: return QImage::fromData(picture.bytes, "JPEG");
    case PictKind::Dib: {
      const QByteArray file = bitmapFileFromDib(picture.bytes);
      return file.isEmpty() ? QImage() : QImage::fromData(file, "BMP");
    }
    default: return QImage();  // PNG, metafiles and device bitmaps are not read here
  }
}

QSizeF displaySize(const PictureData& picture, QSize natural) {
  return QSizeF(scaled(picture.goalWidth, natural.width(), picture.scaleX),
                scaled(picture.goalHeight, natural.height(), picture.scaleY));
}

}  // namespace richtext
