/*
 * Turns a device-independent bitmap in memory into a QImage, or a null image when a check fails.
 * Both decode entry points first have readHeader reduce the core or information header to one
 * DibHeader, then check that the colour table fits the buffer, and hand over to decodeWith. That
 * checks the pixel length, allocates the image and lets a RowDecoder convert it row by row.
 * RowDecoder checks no buffer lengths itself, so these checks have to come first.
 */
#include "platform/gdi/dibdecode.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/gdi/le.h"

namespace gdi {

namespace {

constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
constexpr uint32_t kMaxHeaderSize = 4096;
constexpr int kMaxTableEntries = 4096;

// Both header kinds in one form. The sizes are 64-bit so that negating the lowest 32-bit height,
// or multiplying width by height, cannot overflow.
struct DibHeader {
  int64_t width = 0;
  int64_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kCompressionRgb;
  int64_t headerBytes = 0;  // header plus masks stored after it
  int64_t tableEntries = 0;
  int entrySize = 4;                 // RGBQUAD; RGBTRIPLE in core headers
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

bool validDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Core headers hold unsigned 16-bit sizes, so rows are always bottom-up, and their table entries
// take 3 bytes. The depth is still unchecked here; readHeader rejects odd ones afterwards.
std::optional<DibHeader> readCoreHeader(const unsigned char* p) {
  DibHeader h;
  h.width = readLe16(p + 4);
  h.height = readLe16(p + 6);
  h.bitCount = readLe16(p + 10);
  h.headerBytes = kCoreHeaderSize;
  h.entrySize = 3;
  if (h.bitCount <= 8) h.tableEntries = int64_t(1) << h.bitCount;
  return h;
}

std::optional<DibHeader> readInfoHeader(const unsigned char* p, qsizetype size, uint32_t hs) {
  DibHeader h;
  h.width = readLeS32(p + 4);
  const int64_t height = readLeS32(p + 8);
  h.topDown = height < 0;
  h.height = height < 0 ? -height : height;
  h.bitCount = readLe16(p + 14);
  h.compression = readLe32(p + 16);
  const uint32_t used = readLe32(p + 32);
  h.headerBytes = hs;
  if (h.compression == kCompressionBitFields) {
    const unsigned char* m = p + kInfoHeaderSize;
    // Headers shorter than 52 bytes keep the three masks behind them. Counting those 12 bytes in
    // headerBytes moves the colour table along: after a 40-byte header it starts at 52.
    if (hs < 52) {
      if (size < int64_t(hs) + 12) return std::nullopt;
      h.headerBytes += 12;
    }
    for (int i = 0; i < 3; ++i) h.masks[i] = readLe32(m + 4 * i);
    if (hs >= 56) h.masks[3] = readLe32(m + 12);
  }
  if (h.bitCount <= 8) {
    // A count of 0 means the full table for the depth, so 8 bits give 256 entries.
    h.tableEntries = used == 0 ? int64_t(1) << h.bitCount : int64_t(used);
  } else {
    h.tableEntries = used;  // optional table before the pixels, not used for colours
  }
  return h;
}

// Reads the size field first, since it decides which layout follows and how many bytes must be
// present. The limits on pixels and table entries keep the later size arithmetic small.
std::optional<DibHeader> readHeader(const unsigned char* p, qsizetype size) {
  if (size < 4) return std::nullopt;
  const uint32_t hs = readLe32(p);
  std::optional<DibHeader> h;
  if (hs == kCoreHeaderSize && size >= kCoreHeaderSize) {
    h = readCoreHeader(p);
  } else if (hs >= kInfoHeaderSize && hs <= kMaxHeaderSize && size >= qsizetype(hs)) {
    h = readInfoHeader(p, size, hs);
  }
  if (!h || h->width <= 0 || h->height <= 0 || !validDepth(h->bitCount)) return std::nullopt;
  if (h->width * h->height > kMaxPicturePixels || h->tableEntries > kMaxTableEntries) {
    return std::nullopt;
  }
  const bool rgb = h->compression == kCompressionRgb;
  // Masks are accepted for 16 and 32 bits only.
  const bool fields =
      h->compression == kCompressionBitFields && h->bitCount >= 16 && h->bitCount != 24;
  if (!rgb && !fields) return std::nullopt;
  return h;
}

// One colour channel of a bit-field pixel, scaled to 8 bits.
int channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint32_t field = mask >> shift;
  const int width = std::bit_width(field);
  const uint32_t v = (value & mask) >> shift;
  // Wide fields drop their low bits; narrow ones are stretched so that a full field gives 255.
  // With mask 0x7C00 the field is 31, so a value of 16 becomes 16 × 255 / 31 = 131.
  if (width >= 8) return int(v >> (width - 8));
  return int(v * 255 / field);
}

// Converts one stored row to QRgb pixels. It keeps a reference to the header and a pointer to the
// table, so both must outlive it.
class RowDecoder {
 public:
  RowDecoder(const DibHeader& h, const unsigned char* table, bool alpha)
      : h_(h), table_(table), alpha_(alpha) {
    if (h.bitCount == 16 && h.compression == kCompressionRgb) {
      // Uncompressed 16-bit pixels carry no masks and are read as 5-5-5, with the top bit ignored.
      masks_[0] = 0x7C00, masks_[1] = 0x03E0, masks_[2] = 0x001F;
    } else {
      for (int i = 0; i < 4; ++i) masks_[i] = h.masks[i];
    }
    const int64_t count = h.bitCount <= 8 ? h.tableEntries : 0;
    // An index has at most 8 bits, so entries past 256 are unreachable, though they still count
    // towards the table's length.
    entries_ = int(count < 256 ? count : 256);
  }

  void decode(const unsigned char* src, QRgb* out) const {
    const int64_t w = h_.width;
    switch (h_.bitCount) {
      case 1:
      case 4:
      case 8: decodeIndexed(src, out); break;
      case 16:
        for (int64_t x = 0; x < w; ++x) out[x] = fromFields(readLe16(src + 2 * x));
        break;
      case 24:
        for (int64_t x = 0; x < w; ++x) out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      default:
        for (int64_t x = 0; x < w; ++x) {
          const unsigned char* p = src + 4 * x;
          out[x] =
              h_.compression == kCompressionRgb ? qRgb(p[2], p[1], p[0]) : fromFields(readLe32(p));
        }
    }
  }

 private:
  void decodeIndexed(const unsigned char* src, QRgb* out) const {
    const int bits = h_.bitCount;
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int64_t x = 0; x < h_.width; ++x) {
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      const int shift = 8 - bits * int(x % perByte + 1);
      out[x] = tableColour((src[x / perByte] >> shift) & mask);
    }
  }
  QRgb tableColour(int index) const {
    // A table may be shorter than the depth allows; indexes beyond it give black instead of
    // reading past its end.
    if (index >= entries_) return qRgb(0, 0, 0);
    const unsigned char* e = table_ + index * h_.entrySize;
    return qRgb(e[2], e[1], e[0]);
  }
  QRgb fromFields(uint32_t v) const {
    const int a = alpha_ ? channel(v, masks_[3]) : 255;
    return qRgba(channel(v, masks_[0]), channel(v, masks_[1]), channel(v, masks_[2]), a);
  }

  const DibHeader& h_;
  const unsigned char* table_;
  bool alpha_;
  uint32_t masks_[4] = {0, 0, 0, 0};
  int entries_ = 0;
};

QImage decodeWith(const DibHeader& h, const unsigned char* table, const unsigned char* bits,
                  qsizetype bitsSize) {
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, giving a stride of 16 bytes.
  const int64_t stride = ((h.width * h.bitCount + 31) / 32) * 4;
  if (bitsSize < stride * h.height) return QImage();
  // Without an alpha mask the pixels are made opaque, whatever their spare bits hold.
  const bool alpha = h.compression == kCompressionBitFields && h.masks[3] != 0;
  QImage image(int(h.width), int(h.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return QImage();
  const RowDecoder decoder(h, table, alpha);
  for (int64_t row = 0; row < h.height; ++row) {
    const int64_t y = h.topDown ? row : h.height - 1 - row;
    decoder.decode(bits + row * stride, reinterpret_cast<QRgb*>(image.scanLine(int(y))));
  }
  return image;
}

int64_t tableBytes(const DibHeader& h) { return h.tableEntries * h.entrySize; }

}  // namespace

QImage decodeDib(const unsigned char* info, qsizetype infoSize, const unsigned char* bits,
                 qsizetype bitsSize) {
  if (!info || !bits) return QImage();
  const auto h = readHeader(info, infoSize);
  // The table must lie within the info buffer, as the pixels come from a separate one.
  if (!h || h->headerBytes + tableBytes(*h) > infoSize) return QImage();
  return decodeWith(*h, info + h->headerBytes, bits, bitsSize);
}

QImage decodePackedDib(const unsigned char* data, qsizetype size) {
  if (!data) return QImage();
  const auto h = readHeader(data, size);
  if (!h) return QImage();
  // Pixels start right behind the table: a 40-byte header at 8 bits with a colour count of 0 puts
  // them at 40 + 256 × 4 = 1064.
  const int64_t offset = h->headerBytes + tableBytes(*h);
  if (offset > size) return QImage();
  return decodeWith(*h, data + h->headerBytes, data + offset, size - offset);
}

// Checks neither the table nor the pixel data, so a count does not promise that decoding succeeds.
// Claims above kMaxPicturePixels also give -1, because readHeader refuses them.
qint64 dibPixelCount(const unsigned char* info, qsizetype size) {
  if (!info) return -1;
  const std::optional<DibHeader> h = readHeader(info, size);
  return h ? qint64(h->width) * h->height : -1;
}

}  // namespace gdi
