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

}  // namespace

gdi::Picture SpiToPic(const void* info, const void* bits) {
  if (gdi::IsBadReadPtr(info, 4)) return {};
  const uint32_t headerSize = fieldAt<uint32_t>(info, 0);
  if (!acceptedHeaderSize(headerSize) || gdi::IsBadReadPtr(info, headerSize)) return {};
  gdi::BitmapInfoHeader header;
  std::memcpy(&header, info, sizeof header);
  if (!acceptedDepth(header.bitCount)) return {};
  const int64_t pixelBytes = std::llabs(static_cast<int64_t>(header.height) *
                                        gdi::dibRowSize(header.width, header.bitCount));
  if (gdi::IsBadReadPtr(bits, static_cast<size_t>(pixelBytes))) return {};
  if (header.compression != gdi::BI_RGB) return {};
  const int64_t colors = colorCount(header);
  const auto* table = static_cast<const gdi::RgbQuad*>(
      static_cast<const void*>(static_cast<const char*>(info) + headerSize));
  if (colors > 0 && gdi::IsBadReadPtr(table, static_cast<size_t>(colors * 4))) return {};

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
  gdi::Picture picture = SpiToPic(infoBlock, pixelBlock);
  LocalUnlock(info);
  LocalUnlock(bits);
  LocalFree(info);
  LocalFree(bits);
  return picture;
}

}  // namespace quor
