/*
 * Checks the conversion of a plug-in's two memory blocks, information and pixels, into a picture.
 * SpiToPic is given plain addresses, so those tests place the blocks against guarded pages;
 * SpiResultToPic is given local memory handles, whose sizes it can compare with what the header
 * declares. In both cases a block that is too short must give an empty picture and not a read past
 * its end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/spitopic.h"
#include "support/guarded_block.h"

using testing_support::GuardedBlock;

namespace {

// The two blocks of a plug-in's answer, each ending at an inaccessible page, so a block
// shorter than its header says is caught instead of read past.
struct Answer {
  GuardedBlock info;
  GuardedBlock bits;

  // Sizes the blocks exactly as told, whatever the header claims, so a case can give one entry or
  // one row too few. The header's size field is set here from headerSize.
  Answer(uint32_t headerSize, gdi::BitmapInfoHeader h, size_t tableEntries, size_t bitsBytes)
      : info(headerSize + 4 * tableEntries), bits(bitsBytes) {
    std::memset(info.data(), 0, info.size());
    h.size = headerSize;
    // Copying stops at headerSize because the block of a 12-byte header without a table is only 12
    // bytes long. For longer headers the bytes after the first 40 stay zero.
    std::memcpy(info.data(), &h, std::min<size_t>(sizeof h, headerSize));
    // Colour i is (i, 255 - i, 7) in red, green, blue.
    for (size_t i = 0; i < tableEntries; ++i) {
      // The members lie in memory as blue, green, red, so the fixed 7 comes first.
      const gdi::RgbQuad c{7, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i), 0};
      std::memcpy(info.data() + headerSize + 4 * i, &c, 4);
    }
    std::memset(bits.data(), 0, bitsBytes);
  }
  gdi::Picture convert() const { return quor::SpiToPic(info.data(), bits.data()); }
};

// Leaves the size field to the caller, since the tests declare sizes that differ from the block's
// real length.
gdi::BitmapInfoHeader header(int width, int height, int bits, uint32_t compression = 0,
                             uint32_t clrUsed = 0) {
  gdi::BitmapInfoHeader h;
  h.width = width;
  h.height = height;
  h.bitCount = static_cast<uint16_t>(bits);
  h.compression = compression;
  h.clrUsed = clrUsed;
  return h;
}

}  // namespace

TEST(SpiToPic, HeaderChecks) {
  // Rows are padded to whole groups of four bytes: 3 pixels of 24 bits are 9 bytes, stored as 12,
  // so two rows need 24. One bit for each of 33 pixels needs 5 bytes, stored as 8. With colours
  // used 0, a depth of up to 8 bits has a full table, 2 to the power of the depth, so 256 or 16
  // entries.
  struct Case {
    const char* what;
    uint32_t headerSize;
    gdi::BitmapInfoHeader h;
    size_t tableEntries, bitsBytes;
    bool picture;
  } cases[] = {
      {"24 bits, 3 wide: rows of 12", 40, header(3, 2, 24), 0, 24, true},
      {"24 bits, 3 wide, rows of 9 given", 40, header(3, 2, 24), 0, 18, false},
      {"1 bit, 33 wide: rows of 8", 40, header(33, 2, 1), 2, 16, true},
      {"1 bit, 33 wide, rows of 5 given", 40, header(33, 2, 1), 2, 15, false},
      {"height -10: 10 rows", 40, header(1, -10, 24), 0, 40, true},
      {"height -10, 9 rows given", 40, header(1, -10, 24), 0, 36, false},
      {"8 bits, colours used 0: 256 entries", 40, header(2, 1, 8), 256, 4, true},
      {"8 bits, colours used 0, 255 entries given", 40, header(2, 1, 8), 255, 4, false},
      {"8 bits, colours used 16", 40, header(2, 1, 8, 0, 16), 16, 4, true},
      {"8 bits, colours used 16, 15 given", 40, header(2, 1, 8, 0, 16), 15, 4, false},
      {"4 bits, colours used 0: 16 entries", 40, header(2, 1, 4), 16, 4, true},
      {"4 bits, 15 entries given", 40, header(2, 1, 4), 15, 4, false},
      {"24 bits, colours used 0: no table", 40, header(1, 1, 24), 0, 4, true},
      {"16 bits", 40, header(2, 1, 16), 0, 4, true},
      {"32 bits", 40, header(1, 1, 32), 0, 4, true},
      {"16 bits, bit fields", 40, header(2, 1, 16, 3), 3, 4, false},
      {"32 bits, bit fields", 40, header(1, 1, 32, 3), 3, 4, false},
      {"8 bits, run-length coded", 40, header(2, 1, 8, 1), 256, 4, false},
      {"core header of 12", 12, header(1, 1, 24), 0, 4, false},
      {"header of 56", 56, header(1, 1, 24), 0, 4, false},
      {"header of 108", 108, header(1, 1, 24), 0, 4, true},
      {"header of 124", 124, header(1, 1, 24), 0, 4, true},
      {"depth 7", 40, header(1, 1, 7), 0, 4, false},
      {"depth 2", 40, header(4, 1, 2), 4, 4, false},
      {"depth 0", 40, header(1, 1, 0), 0, 4, false},
      {"width 0", 40, header(0, 1, 24), 0, 4, false},
      {"height 0", 40, header(1, 0, 24), 0, 4, false},
  };
  for (const Case& c : cases) {
    const Answer answer(c.headerSize, c.h, c.tableEntries, c.bitsBytes);
    const gdi::Picture picture = answer.convert();
    EXPECT_EQ(!picture.isNull(), c.picture) << c.what;
    // The EXPECT above does not stop the loop, so a picture that is wrongly empty has to be kept
    // from the calls below.
    if (c.picture && !picture.isNull()) {
      EXPECT_EQ(picture.Type(), gdi::picBitmap) << c.what;
      EXPECT_EQ(picture.pixelSize(), QSize(c.h.width, std::abs(c.h.height))) << c.what;
    }
  }
}

TEST(SpiToPic, LongerHeaderIsReadableOnlyWhole) {
  // A 108-byte header whose block holds only 40 bytes.
  GuardedBlock info(40);
  gdi::BitmapInfoHeader h = header(1, 1, 24);
  h.size = 108;
  std::memcpy(info.data(), &h, 40);
  const unsigned char bits[4] = {};
  EXPECT_TRUE(quor::SpiToPic(info.data(), bits).isNull());
  // Three bytes cannot even hold the four-byte size field, which has to be read before anything
  // else is known.
  GuardedBlock tiny(3);
  EXPECT_TRUE(quor::SpiToPic(tiny.data(), bits).isNull());
}

TEST(SpiToPic, MissingBlocksGiveNothing) {
  const Answer answer(40, header(1, 1, 24), 0, 4);
  EXPECT_TRUE(quor::SpiToPic(nullptr, answer.bits.data()).isNull());
  EXPECT_TRUE(quor::SpiToPic(answer.info.data(), nullptr).isNull());
  EXPECT_TRUE(quor::SpiToPic(testing_support::unmappedAddress(), answer.bits.data()).isNull());
  EXPECT_TRUE(quor::SpiResultToPic(nullptr, nullptr).isNull());
}

TEST(SpiToPic, PixelsAndColoursComeFromTheBlocks) {
  // 8 bits behind a 124-byte header: the table starts right after it; 2 x 2, bottom-up.
  Answer palette(124, header(2, 2, 8, 0, 4), 4, 8);
  // Each row is two palette indexes and two bytes of padding. The indexes differ in all four
  // pixels, so a wrong row order or a wrong table start shows.
  const unsigned char rows[8] = {0, 1, 0, 0, 2, 3, 0, 0};
  std::memcpy(palette.bits.data(), rows, 8);
  const QImage image = palette.convert().toImage();
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixel(0, 1), qRgb(0, 255, 7));  // first row in memory is the bottom one
  EXPECT_EQ(image.pixel(1, 1), qRgb(1, 254, 7));
  EXPECT_EQ(image.pixel(0, 0), qRgb(2, 253, 7));
  EXPECT_EQ(image.pixel(1, 0), qRgb(3, 252, 7));

  // 24 bits top-down: the first row in memory is the top one.
  Answer rgb(40, header(1, -2, 24), 0, 8);
  // Each row is one pixel in blue, green, red order and one byte of padding, so 10, 20, 30 must
  // come out as red 30, green 20, blue 10.
  const unsigned char pixels[8] = {10, 20, 30, 0, 40, 50, 60, 0};
  std::memcpy(rgb.bits.data(), pixels, 8);
  const QImage top = rgb.convert().toImage();
  EXPECT_EQ(top.pixel(0, 0), qRgb(30, 20, 10));
  EXPECT_EQ(top.pixel(0, 1), qRgb(60, 50, 40));
}

TEST(SpiToPic, ResultHandlesAreFreedAfterConversion) {
  // An LHND block is movable and needs LocalLock to get an address, while an LMEM_FIXED handle is
  // itself the address, which is why the pixel bytes are copied straight to it.
  HLOCAL info = LocalAlloc(LHND, 40);
  HLOCAL bits = LocalAlloc(LMEM_FIXED, 4);
  gdi::BitmapInfoHeader h = header(1, 1, 24);
  std::memcpy(LocalLock(info), &h, 40);
  LocalUnlock(info);
  const unsigned char pixel[4] = {1, 2, 3, 0};
  std::memcpy(bits, pixel, 4);
  const gdi::Picture picture = quor::SpiResultToPic(info, bits);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.toImage().pixel(0, 0), qRgb(3, 2, 1));
  EXPECT_EQ(LocalSize(info), 0u);  // both freed
  // LocalFree returns null on success and the handle itself on failure, so getting the handle back
  // means that the block was already gone.
  EXPECT_EQ(LocalFree(bits), bits);
}

// Handles whose blocks are smaller than their header declares: the memory past them is
// mapped heap, so only the blocks' own sizes can tell the lie (AddressSanitizer reports the
// read otherwise).
TEST(SpiToPic, DeclaredSizesBeyondTheHandlesGiveNothing) {
  // For 2 x 2 pixels of 24 bits a row is 6 bytes, padded to 8, so 16 bytes are needed and 15 are
  // refused. In the last case the product of width, height and 4 is about 1.8e19; in signed 64
  // bits it would wrap to a negative number, which a plain comparison with the 4 bytes given would
  // let through.
  struct Case {
    const char* what;
    uint32_t headerSize;
    gdi::BitmapInfoHeader h;
    size_t infoBytes, bitsBytes;
    bool picture;
  } cases[] = {
      {"honest 24 bits, 2 x 2", 40, header(2, 2, 24), 40, 16, true},
      {"pixel rows beyond the pixel block", 40, header(2, 2, 24), 40, 15, false},
      {"100 rows declared, 1 given", 40, header(8, 100, 24), 40, 24, false},
      {"108-byte header in a 100-byte block", 108, header(1, 1, 24), 100, 4, false},
      {"colour table beyond the information block", 40, header(2, 1, 8), 40 + 255 * 4, 4, false},
      {"16 colours declared, 15 given", 40, header(2, 1, 8, 0, 16), 40 + 15 * 4, 4, false},
      {"16 colours given whole", 40, header(2, 1, 8, 0, 16), 40 + 16 * 4, 4, true},
      {"pixel bytes beyond a 64-bit count", 40, header(INT32_MAX, INT32_MAX, 32), 40, 4, false},
  };
  for (const Case& c : cases) {
    HLOCAL info = LocalAlloc(LPTR, c.infoBytes);
    HLOCAL bits = LocalAlloc(LPTR, c.bitsBytes);
    gdi::BitmapInfoHeader h = c.h;
    h.size = c.headerSize;
    // Just the first 40 bytes are written, which fits the smallest block here. LPTR memory starts
    // as zeros, so the rest of a longer header and the colour table are zero.
    std::memcpy(LocalLock(info), &h, 40);
    const gdi::Picture picture = quor::SpiResultToPic(info, bits);
    EXPECT_EQ(!picture.isNull(), c.picture) << c.what;
  }
}
