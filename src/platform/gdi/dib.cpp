#include "platform/gdi/dib.h"

#include "platform/gdi/blockalloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace gdi {

// The image formats below read pixel words in the machine's byte order; the layouts match
// on little-endian machines only.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

namespace {

constexpr int64_t kMaxPixelBytes = std::numeric_limits<int32_t>::max();

// The image format whose rows have exactly the section's layout (4-bit pixels are widened
// to 8, as images have no 4-bit format).
QImage::Format storageFormat(int bitCount) {
  switch (bitCount) {
    case 1: return QImage::Format_Mono;
    case 4:
    case 8: return QImage::Format_Indexed8;
    case 16: return QImage::Format_RGB555;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_RGB32;
    default: return QImage::Format_Invalid;
  }
}

void freeBuffer(void* data) { freeBlock(data); }

// Zeroed pixel memory that the image owns and frees with its last copy.
QImage zeroedImage(int width, int height, int bitCount) {
  const int storageBits = bitCount == 4 ? 8 : bitCount;
  const int64_t bytesPerLine = dibRowSize(width, storageBits);
  void* data = allocBlock(static_cast<size_t>(bytesPerLine * height), true);
  if (!data) return QImage();
  QImage image(static_cast<uchar*>(data), width, height, bytesPerLine, storageFormat(bitCount),
               freeBuffer, data);
  if (image.isNull()) freeBlock(data);
  return image;
}

}  // namespace

int64_t dibRowSize(int64_t width, int bitCount) { return 4 * ((width * bitCount + 31) / 32); }

int dibColorTableSize(int bitCount) { return bitCount <= 8 ? 1 << bitCount : 0; }

std::unique_ptr<DibSection> DibSection::create(const BitmapInfoHeader& header) {
  const int bits = header.bitCount;
  if (header.compression != BI_RGB || storageFormat(bits) == QImage::Format_Invalid) return {};
  if (header.width <= 0 || header.height == 0 ||
      header.height == std::numeric_limits<int32_t>::min()) {
    return {};
  }
  const int rows = std::abs(header.height);
  if (dibRowSize(header.width, bits) * rows > kMaxPixelBytes) return {};
  QImage image = zeroedImage(header.width, rows, bits);
  if (image.isNull()) return {};
  if (const int entries = dibColorTableSize(bits)) {
    image.setColorTable(QList<QRgb>(entries, qRgb(0, 0, 0)));
  }
  return std::unique_ptr<DibSection>(
      new DibSection(std::move(image), header.width, header.height, bits));
}

DibSection::DibSection(QImage image, int width, int height, int bitCount)
    : image_(std::move(image)),
      width_(width),
      height_(height),
      bitCount_(bitCount),
      rowSize_(dibRowSize(width, bitCount)) {}

int64_t DibSection::byteCount() const { return rowSize_ * image_.height(); }

int DibSection::setColorTable(int start, const RgbQuad* entries, int count) {
  QList<QRgb> table = image_.colorTable();
  if (start < 0 || start >= table.size() || count <= 0) return 0;
  const int n = std::min<int64_t>(count, table.size() - start);
  for (int i = 0; i < n; ++i) {
    table[start + i] = qRgb(entries[i].red, entries[i].green, entries[i].blue);
  }
  image_.setColorTable(table);
  return n;
}

RgbQuad DibSection::colorTableEntry(int index) const {
  if (index < 0 || index >= image_.colorCount()) return {};
  const QRgb c = image_.color(index);
  return RgbQuad{static_cast<uint8_t>(qBlue(c)), static_cast<uint8_t>(qGreen(c)),
                 static_cast<uint8_t>(qRed(c)), 0};
}

void DibSection::setBits(const void* bits, int64_t bytes) {
  const auto* src = static_cast<const uchar*>(bits);
  const int rows = image_.height();
  int64_t left = std::clamp<int64_t>(bytes, 0, byteCount());
  for (int r = 0; r < rows && left > 0; ++r) {
    const int y = topDown() ? r : rows - 1 - r;
    const int64_t take = std::min(left, rowSize_);
    copyRow(image_.scanLine(y), src + r * rowSize_, take);
    left -= take;
  }
}

// One row from the section's layout into the image's, where they differ: 4-bit pixels are
// widened, and the unused top bit (16 bits) or byte (32 bits) is cleared or set so the
// image reads the pixels as opaque colours.
void DibSection::copyRow(uchar* dst, const uchar* src, int64_t bytes) const {
  switch (bitCount_) {
    case 4: {
      const int64_t pixels = std::min<int64_t>(bytes * 2, width_);
      for (int64_t x = 0; x < pixels; ++x) dst[x] = (x & 1) ? src[x / 2] & 0x0F : src[x / 2] >> 4;
      return;
    }
    case 16: {
      std::memcpy(dst, src, bytes);
      auto* words = reinterpret_cast<uint16_t*>(dst);
      for (int64_t i = 0; i < bytes / 2; ++i) words[i] &= 0x7FFF;
      return;
    }
    case 32: {
      std::memcpy(dst, src, bytes);
      auto* pixels = reinterpret_cast<uint32_t*>(dst);
      for (int64_t i = 0; i < bytes / 4; ++i) pixels[i] |= 0xFF000000u;
      return;
    }
    default: std::memcpy(dst, src, bytes);
  }
}

}  // namespace gdi
