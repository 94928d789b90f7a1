#include "core/spitopic.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/memcheck.h"

namespace quor {

namespace {

// Header fields by their byte offsets; the block may be unaligned.
template <typename T>
T fieldAt(const void* block, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof value);
  return value;
}

bool acceptedHeaderSize(uint32_t size) { return size == 40 || size == 108 || size == 124; }

bool acceptedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Colours used, or the full table for 1, 4 and 8 bits when that field is 0.
int64_t colorCount(const gdi::BitmapInfoHeader& header) {
  if (header.clrUsed != 0) return header.clrUsed;
  return gdi::dibColorTableSize(header.bitCount);
}

// Whether `bytes` bytes at `ptr` lie inside a block of `blockBytes` (counted from `ptr`)
// and can be read. Mapped memory alone is not enough: a heap block ends long before its page.
bool readable(const void* ptr, int64_t bytes, size_t blockBytes) {
  if (bytes < 0 || static_cast<uint64_t>(bytes) > blockBytes) return false;
  return !gdi::IsBadReadPtr(ptr, static_cast<size_t>(bytes));
}

}  // namespace

gdi::Picture SpiToPic(const void* info, const void* bits) {
  return SpiToPic(info, SIZE_MAX, bits, SIZE_MAX);
}

gdi::Picture SpiToPic(const void* info, size_t infoBytes, const void* bits, size_t bitsBytes) {
  if (!readable(info, 4, infoBytes)) return {};
  const uint32_t headerSize = fieldAt<uint32_t>(info, 0);
  if (!acceptedHeaderSize(headerSize) || !readable(info, headerSize, infoBytes)) return {};
  gdi::BitmapInfoHeader header;
  std::memcpy(&header, info, sizeof header);
  if (!acceptedDepth(header.bitCount)) return {};
  int64_t pixelBytes = 0;
  // A header may declare more bytes than a 64-bit count holds: such a block is never there.
  if (__builtin_mul_overflow(std::llabs(header.height),
                             gdi::dibRowSize(header.width, header.bitCount), &pixelBytes) ||
      !readable(bits, pixelBytes, bitsBytes)) {
    return {};
  }
  if (header.compression != gdi::BI_RGB) return {};
  const int64_t colors = colorCount(header);
  const auto* table = static_cast<const gdi::RgbQuad*>(
      static_cast<const void*>(static_cast<const char*>(info) + headerSize));
  if (colors > 0 && !readable(table, colors * 4, infoBytes - headerSize)) return {};

  auto section = gdi::DibSection::create(header);
  if (!section) return {};
  if (colors > 0)
    section->setColorTable(0, table, static_cast<int>(std::min<int64_t>(colors, 256)));
  section->setBits(bits, pixelBytes);
  // A section that cannot be wrapped is freed with the pointer.
  return BmpToPic(std::move(section));
}

gdi::Picture BmpToPic(std::unique_ptr<gdi::DibSection> bitmap) {
  if (!bitmap) return {};
  // The picture takes the section's pixel memory itself, not a copy of it.
  return gdi::Picture::fromImage(bitmap->toImage(), gdi::picBitmap);
}

gdi::Picture SpiResultToPic(HLOCAL info, HLOCAL bits) {
  const void* infoBlock = LocalLock(info);
  const void* pixelBlock = LocalLock(bits);
  // The blocks are ours: what the plug-in asked for is all that may be read of them.
  gdi::Picture picture = SpiToPic(infoBlock, LocalSize(info), pixelBlock, LocalSize(bits));
  LocalUnlock(info);
  LocalUnlock(bits);
  LocalFree(info);
  LocalFree(bits);
  return picture;
}

}  // namespace quor
