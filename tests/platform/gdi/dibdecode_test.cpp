// Device-independent bitmaps: every depth the pictures use, and the headers to refuse.
#include <gtest/gtest.h>

#include "platform/gdi/dibdecode.h"
#include "support/wmf_writer.h"

namespace {

// Each row starts two colours further on than the one above. With six colours the rows start at 0,
// 2 and 4, so a picture decoded upside down differs from the expected one.
QImage sample(QVector<QRgb> colours) {
  QImage image(5, 3, QImage::Format_RGB32);  // odd width: rows need padding
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, colours[(x + 2 * y) % colours.size()]);
  }
  return image;
}

// A packed bitmap is the header, the colour table and the pixels in one block, without the file
// header of a .bmp file.
QImage decode(const QByteArray& dib) {
  return gdi::decodePackedDib(reinterpret_cast<const unsigned char*>(dib.constData()), dib.size());
}

// Overwrites four existing bytes, lowest first, as the header stores its numbers; the array must
// already reach at + 3.
void put32(QByteArray& b, int at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(DibDecode, DecodesEveryDepthBothRowOrders) {
  const QVector<QRgb> two = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  const QVector<QRgb> four = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};
  const QVector<QRgb> many = {qRgb(255, 0, 0),   qRgb(0, 128, 0),  qRgb(0, 0, 248),
                              qRgb(248, 248, 0), qRgb(16, 32, 64), qRgb(200, 100, 50)};
  // Five bits a channel hold these exactly.
  const QVector<QRgb> primaries = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                   qRgb(255, 255, 255), qRgb(0, 0, 0)};
  struct {
    int bits;
    QVector<QRgb> colours;
    bool topDown;
  } const cases[] = {{1, two, false},  {4, four, false},       {8, many, false},
                     {8, many, true},  {16, primaries, false}, {24, many, false},
                     {24, many, true}, {32, many, false}};
  // The colours are handed to makeDib as well, as the table for the depths that use indexes.
  // Sixteen bits take the primaries because a channel of 5 bits would round a value such as 100.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << (c.topDown ? " top-down" : ""));
    const QImage expected = sample(c.colours);
    const QImage image = decode(testwmf::makeDib(expected, c.bits, c.topDown, c.colours));
    ASSERT_EQ(image.size(), expected.size());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(DibDecode, RefusesWhatItCannotReadSafely) {
  const QByteArray good = testwmf::makeDib(sample({qRgb(1, 2, 3)}), 24);
  QByteArray huge = good;
  // Offsets count from the start of the info header: width at 4, height at 8, bit count at 14,
  // compression at 16 and number of colours used at 32.
  put32(huge, 4, 100000);  // 100000 by 100000 pixels in a few bytes
  put32(huge, 8, 100000);
  QByteArray rle = good;
  put32(rle, 16, 1);
  QByteArray depth = good;
  depth[14] = 7;
  QByteArray zeroWidth = good;
  put32(zeroWidth, 4, 0);
  QByteArray table = testwmf::makeDib(sample({qRgb(1, 2, 3)}), 8, false, {qRgb(1, 2, 3)});
  put32(table, 32, 5000);  // more colours than any table holds
  // The cut copies lack one byte of the last row, or end at byte 30 inside the 40-byte header. The
  // others have their full length and one false claim in the header.
  for (const QByteArray& bad : {good.left(good.size() - 1), good.left(30), huge, rle, depth,
                                zeroWidth, table, QByteArray()}) {
    EXPECT_TRUE(decode(bad).isNull());
  }
  // The unchanged bitmap decodes, so the refusals above come from the changes made to it.
  EXPECT_FALSE(decode(good).isNull());
}
