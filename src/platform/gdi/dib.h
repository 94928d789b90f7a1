#pragma once
// Device-independent bitmaps: the 40-byte information header, colour-table entries and
// bitmap sections built from them. Rows are DWORD aligned, pixels in blue-green-red order,
// and the first row in memory is the bottom one unless the height is negative.
#include <QImage>
#include <cstdint>
#include <memory>

namespace gdi {

// Little-endian layout of the information header; the 108- and 124-byte successors begin
// the same way.
struct BitmapInfoHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // negative: rows top-down
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};
static_assert(sizeof(RgbQuad) == 4);

// Coding kinds of the header.
enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// Bytes of one row: 4 × ceil(width × bitCount / 32), each division dropping its remainder.
int64_t dibRowSize(int64_t width, int bitCount);
// Colour-table entries a depth holds: 2, 16, 256, or 0 above 8 bits.
int dibColorTableSize(int bitCount);

// A bitmap section: pixel memory in the layout its header describes (16 bits are 5-5-5,
// 32 bits blue-green-red and an unused byte), zeroed at creation, with a black colour table
// for the depths that have one.
class DibSection {
 public:
  // The section for a header with RGB colour-table use; nullptr for what a section cannot
  // be: a coding kind other than BI_RGB, a depth other than 1, 4, 8, 16, 24 or 32, a width
  // not above 0, a height of 0, or pixel memory beyond 2 GB.
  static std::unique_ptr<DibSection> create(const BitmapInfoHeader& header);

  int width() const { return width_; }
  int height() const { return height_; }  // as given: negative for top-down rows
  int bitCount() const { return bitCount_; }
  bool topDown() const { return height_ < 0; }
  int64_t rowSize() const { return rowSize_; }
  int64_t byteCount() const;  // rowSize × |height|

  // Sets `count` entries from `start`, clipped to the table; returns how many were set
  // (0 for depths without a table).
  int setColorTable(int start, const RgbQuad* entries, int count);
  RgbQuad colorTableEntry(int index) const;

  // Copies `bytes` bytes of pixel memory in the section's own row order, at most
  // byteCount(); bytes beyond a short copy stay as they were.
  void setBits(const void* bits, int64_t bytes);

  // The bitmap, top row first. It shares the section's pixels (no copy); later changes to
  // the section do not reach an image already handed out.
  QImage toImage() const { return image_; }

 private:
  DibSection(QImage image, int width, int height, int bitCount);
  void copyRow(uchar* dst, const uchar* src, int64_t bytes) const;

  QImage image_;  // top row first; 4-bit pixels are kept one per byte
  int width_;
  int height_;
  int bitCount_;
  int64_t rowSize_;
};

}  // namespace gdi
