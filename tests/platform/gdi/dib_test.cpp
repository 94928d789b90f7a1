/*
 * Tests bitmap sections whose pixels are given as raw memory and read back as a QImage. The header
 * decides everything that follows: the row size, the order of the rows, the number of colour table
 * entries and whether a section can be created at all. Sections are then filled with setColorTable
 * and setBits, and toImage must give the picture top row first at each supported depth.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/gdi/dib.h"

using gdi::BitmapInfoHeader;
using gdi::DibSection;
using gdi::RgbQuad;

namespace {

BitmapInfoHeader header(int width, int height, int bits, uint32_t compression = gdi::BI_RGB) {
  BitmapInfoHeader h;
  h.width = width;
  h.height = height;
  h.bitCount = static_cast<uint16_t>(bits);
  h.compression = compression;
  return h;
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);
// RgbQuad holds blue, green, red and an unused byte in this order, so {0, 0, 255, 0} is red. The
// indexes are 0 red, 1 green and 2 blue.
const std::vector<RgbQuad> kTable = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};

}  // namespace

TEST(Dib, RowSizeIsWholeWords) {
  struct {
    int width, bits;
    int64_t bytes;
  } cases[] = {{3, 24, 12}, {33, 1, 8}, {32, 1, 4}, {1, 1, 4},  {9, 4, 8},  {8, 4, 4},
               {5, 8, 8},   {4, 8, 4},  {3, 16, 8}, {2, 16, 4}, {1, 32, 4}, {2, 24, 8}};
  for (const auto& c : cases) {
    // A row is rounded up to a multiple of 4 bytes: 3 pixels of 24 bits are 9 bytes and take 12,
    // and 33 pixels of 1 bit need a second group of 32 bits and take 8.
    EXPECT_EQ(gdi::dibRowSize(c.width, c.bits), c.bytes) << c.width << " x " << c.bits;
  }
}

TEST(Dib, RefusesWhatNoSectionCanBe) {
  // A negative height is valid and means rows from the top down, but INT_MIN has no positive
  // counterpart in an int, so it cannot be turned into a row count.
  const BitmapInfoHeader refused[] = {
      header(2, 2, 16, gdi::BI_BITFIELDS),
      header(2, 2, 8, gdi::BI_RLE8),
      header(2, 2, 7),
      header(2, 2, 0),
      header(2, 2, 2),
      header(0, 2, 24),
      header(-2, 2, 24),
      header(2, 0, 24),
      header(2, INT_MIN, 24),
      header(100000, 100000, 32),  // 40 GB of pixels
  };
  for (const auto& h : refused) {
    EXPECT_EQ(DibSection::create(h), nullptr)
        << h.width << " x " << h.height << " at " << h.bitCount << " kind " << h.compression;
  }
  auto ok = DibSection::create(header(3, -2, 24));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->topDown());
  // Three pixels of 3 bytes are padded from 9 to 12 bytes, and two rows make 24.
  EXPECT_EQ(ok->byteCount(), 24);
  EXPECT_EQ(ok->toImage().pixel(2, 1), qRgb(0, 0, 0));  // zeroed at creation
}

// Each depth: a 3 x 2 picture whose rows are given in memory order, bottom row first for a
// positive height; the image must show them top row first.
TEST(Dib, PixelsOfEachDepth) {
  struct Case {
    int bits;
    std::vector<unsigned char> memory;  // two rows of the depth's row size
    QRgb top[3], bottom[3];
  } cases[] = {
      {1, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}, {kRed, kGreen, kRed}, {kGreen, kRed, kGreen}},
      {4, {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}, {kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}},
      {8, {2, 1, 0, 0, 0, 1, 2, 0}, {kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}},
      // 5-5-5 words, little-endian; the unused top bit is ignored.
      {16,
       {0x1F, 0x00, 0xE0, 0x03, 0x00, 0xFC, 0, 0, 0x00, 0x7C, 0xE0, 0x83, 0x1F, 0, 0, 0},
       {kRed, kGreen, kBlue},
       {kBlue, kGreen, kRed}},
      {24,
       {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0},
       {kRed, kGreen, kBlue},
       {kBlue, kGreen, kRed}},
      // The fourth byte is unused: the pixels are opaque whatever it holds.
      {32,
       {255, 0, 0, 0, 0, 255, 0, 7, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 9},
       {kRed, kGreen, kBlue},
       {kBlue, kGreen, kRed}},
  };
  // Pixels are packed from the high end of a byte. At 1 bit, 0xA0 starts with 1, 0, 1 and gives
  // green, red, green; at 4 bits, 0x21 gives index 2 and then 1, blue and green.
  for (const Case& c : cases) {
    // The same bytes are used with both signs of the height, so the picture must come out upside
    // down for the negative one.
    for (const int sign : {1, -1}) {
      auto dib = DibSection::create(header(3, 2 * sign, c.bits));
      ASSERT_NE(dib, nullptr) << c.bits;
      ASSERT_EQ(dib->byteCount(), static_cast<int64_t>(c.memory.size())) << c.bits;
      // Set for every depth: above 8 bits the table has no entries, and the call must change
      // nothing.
      dib->setColorTable(0, kTable.data(), 3);
      dib->setBits(c.memory.data(), c.memory.size());
      const QImage image = dib->toImage();
      ASSERT_EQ(image.size(), QSize(3, 2));
      // Memory row 0 is the bottom row, or the top one when the height is negative.
      const int first = sign > 0 ? 1 : 0, second = 1 - first;
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image.pixel(x, first), c.bottom[x]) << c.bits << " bits, sign " << sign;
        EXPECT_EQ(image.pixel(x, second), c.top[x]) << c.bits << " bits, sign " << sign;
      }
    }
  }
}

TEST(Dib, ColourTableIsClippedToTheDepth) {
  auto dib = DibSection::create(header(1, 1, 8));
  std::vector<RgbQuad> entries(10, RgbQuad{1, 2, 3, 0});
  // An 8-bit table ends at entry 255, so from 250 on 6 of the 10 entries fit. The return value is
  // the number stored.
  EXPECT_EQ(dib->setColorTable(250, entries.data(), 10), 6);
  EXPECT_EQ(dib->colorTableEntry(255).red, 3);
  EXPECT_EQ(dib->colorTableEntry(249).red, 0);
  EXPECT_EQ(dib->setColorTable(256, entries.data(), 1), 0);
  auto mono = DibSection::create(header(1, 1, 1));
  // One bit per pixel allows two colours, and a 24-bit section has no table, hence 2 here and 0
  // below.
  EXPECT_EQ(mono->setColorTable(0, entries.data(), 10), 2);
  auto rgb = DibSection::create(header(1, 1, 24));
  EXPECT_EQ(rgb->setColorTable(0, entries.data(), 3), 0);
}

TEST(Dib, ImageHandedOutKeepsItsPixels) {
  auto dib = DibSection::create(header(1, 1, 24));
  const unsigned char red[4] = {0, 0, 255, 0}, blue[4] = {255, 0, 0, 0};
  dib->setBits(red, 4);
  // The image must not share memory that a later setBits overwrites, so this one has to stay red.
  const QImage before = dib->toImage();
  // The two bytes replace blue with 255 and green with 0. Red keeps its earlier 255, which gives
  // magenta.
  dib->setBits(blue, 2);  // a short copy changes only the bytes given
  EXPECT_EQ(before.pixel(0, 0), kRed);
  EXPECT_EQ(dib->toImage().pixel(0, 0), qRgb(255, 0, 255));
}
