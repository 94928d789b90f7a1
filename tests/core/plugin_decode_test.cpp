// Pictures decoded by the test plug-ins and turned into picture objects, as the plug-in
// host does it: kit, local memory, bitmap conversion.
#include <gtest/gtest.h>

#include "core/spitopic.h"
#include "platform/kit/kit.h"
#include "support/test_plugins.h"

using testing_support::pngBytes;
using testing_support::testPluginPath;

namespace {

// A picture with a different colour in every pixel, so a flipped or shifted row shows.
QImage pattern(QImage::Format format) {
  // Seven pixels of 24 bits take 21 bytes, which a bitmap pads to 24, so a decoder or converter
  // that forgets the row padding shifts the colours from the second row on.
  QImage image(7, 5, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgba(30 * x, 50 * y, 200 - 20 * x, 100 + 30 * y));
    }
  }
  return image.convertToFormat(format);
}

// Each row starts two palette indexes after the one above: row 0 begins 0, 1, 2, 3 and row 3
// begins 2, 3, 0, 1. An upside-down result therefore differs from the expected one.
QImage palettePicture() {
  QImage image(6, 4, QImage::Format_Indexed8);
  image.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(9, 8, 7)});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) image.setPixel(x, y, (x + 2 * y) % 4);
  }
  return image;
}

// What one plug-in call gave. The code stays -99 when the plug-in could not be loaded, and
// bitCount and height stay 0 when there was no information block to read.
struct Decoded {
  int code = -99;
  int bitCount = 0;
  int height = 0;
  gdi::Picture picture;
};

// Runs one file through load, decode, conversion and unload. The header fields have to be copied
// before SpiResultToPic, because that call frees both blocks and the handles are useless
// afterwards.
Decoded decode(const QString& plugin, const QByteArray& file) {
  Decoded out;
  kit::PluginHandle h = kit::VBLoadPlugin(testPluginPath(plugin));
  if (h == 0) return out;
  HLOCAL info = nullptr, bits = nullptr;
  out.code = kit::VBGetPictureOrg(h, file, &info, &bits);
  if (const auto* header = static_cast<const SpiBitmapHeader*>(LocalLock(info))) {
    out.bitCount = header->bitCount;
    out.height = header->height;
    LocalUnlock(info);
  }
  out.picture = quor::SpiResultToPic(info, bits);
  kit::VBFreePlugin(h);
  return out;
}

// Colours must match pixel for pixel; alpha is not part of these bitmaps, so the picture
// is opaque.
void expectSameColours(const QImage& expected, const gdi::Picture& picture, const char* what) {
  // An ASSERT here leaves only this helper, so the calling test goes on with its next plug-in or
  // picture.
  ASSERT_FALSE(picture.isNull()) << what;
  const QImage got = picture.toImage();
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (int y = 0; y < got.height(); ++y) {
    for (int x = 0; x < got.width(); ++x) {
      const QRgb e = expected.pixel(x, y), g = got.pixel(x, y);
      // qRgb sets alpha to 255 and the decoded pixel is compared whole, so a pixel with the right
      // colour but any transparency fails too.
      ASSERT_EQ(qRgb(qRed(e), qGreen(e), qBlue(e)), g) << what << " at " << x << "," << y;
    }
  }
}

}  // namespace

TEST(PluginDecode, RealDecoderToPicture) {
  const struct {
    const char* what;
    QImage image;
    // The depth the plug-in is expected to answer, not that of the source image: the 8-bit grey
    // picture comes back with 24 bits, while the palette picture keeps 8.
    int bitCount;
  } cases[] = {
      {"RGB", pattern(QImage::Format_RGB32), 24},
      {"RGB with alpha", pattern(QImage::Format_ARGB32), 32},
      {"palette", palettePicture(), 8},
      {"grey", pattern(QImage::Format_Grayscale8), 24},
  };
  for (const auto& c : cases) {
    const QByteArray file = pngBytes(c.image);
    for (const char* plugin : {"IFpng_test.spi", "IFpng_topdown.spi"}) {
      const Decoded d = decode(plugin, file);
      EXPECT_EQ(d.code, SPI_SUCCESS) << c.what << " " << plugin;
      EXPECT_EQ(d.bitCount, c.bitCount) << c.what << " " << plugin;
      const bool topDown = QString(plugin).contains("topdown");
      // A negative height marks rows stored from the top down. The 7 x 5 pattern is declared as 5
      // by one plug-in and -5 by the other, yet both must give the same picture.
      EXPECT_EQ(d.height, topDown ? -c.image.height() : c.image.height()) << plugin;
      expectSameColours(c.image, d.picture, c.what);
    }
  }
}

TEST(PluginDecode, BrokenAnswersGiveNoPicture) {
  const struct {
    const char* plugin;
    QByteArray input;
    int code;
    // Kept apart from the code because a plug-in can report success and still hand over blocks
    // that make no picture.
    bool picture;
  } cases[] = {
      {"IFbadhdr.spi", "sound", SPI_SUCCESS, true},  // the same plug-in, header intact
      {"IFbadhdr.spi", "size12", SPI_SUCCESS, false},
      {"IFbadhdr.spi", "size56", SPI_SUCCESS, false},
      {"IFbadhdr.spi", "bitfields", SPI_SUCCESS, false},
      {"IFbadhdr.spi", "depth7", SPI_SUCCESS, false},
      {"IFnomem.spi", "x", SPI_SUCCESS, false},
      {"IFfail.spi", "x", SPI_BROKEN_DATA, false},
      {"IFnoentry.spi", "x", SPI_NOT_IMPLEMENTED, false},
      {"IFpng_test.spi", pngBytes(pattern(QImage::Format_RGB32)).left(60), SPI_BROKEN_DATA, false},
  };
  for (const auto& c : cases) {
    const Decoded d = decode(c.plugin, c.input);
    EXPECT_EQ(d.code, c.code) << c.plugin << " " << c.input.constData();
    EXPECT_EQ(!d.picture.isNull(), c.picture) << c.plugin << " " << c.input.constData();
  }
}
