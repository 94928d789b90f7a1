// The PNG plug-in shipped in the program folder's susie/, on the kinds of PNG file that real
// encoders write and on hostile ones: every file gives the right picture or none, quickly.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <utility>

#include "core/spitopic.h"
#include "platform/kit/kit.h"

namespace {

// Bit-by-bit CRC-32 with the reflected polynomial 0xEDB88320, the sum that ends every PNG chunk.
// 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
// mixed in only for a set bit.
quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray be32(quint32 v) {
  QByteArray out;
  for (int shift = 24; shift >= 0; shift -= 8) out += char(v >> shift);
  return out;
}

// The length counts the data alone, while the checksum covers the type letters too. An empty IEND
// therefore has length 0 and a checksum over its four letters.
QByteArray chunk(const char* type, const QByteArray& data) {
  const QByteArray body = QByteArray(type) + data;
  return be32(quint32(data.size())) + body + be32(crc32(body));
}

// A PNG file of raw samples (`bytesPerPixel` bytes a pixel, rows top first), unfiltered,
// optionally Adam7-interlaced.
struct Png {
  Png(quint32 w, quint32 h, int depth, int type, int bytes, bool adam7 = false,
      QByteArray entries = {})
      : width(w),
        height(h),
        bitDepth(depth),
        colorType(type),
        bytesPerPixel(bytes),
        interlaced(adam7),
        palette(std::move(entries)) {}
  quint32 width, height;
  int bitDepth, colorType, bytesPerPixel;
  bool interlaced;
  QByteArray palette;  // PLTE entries, for colour type 3

  // Adam7 stores seven reduced pictures one after another, each given here as first column, first
  // row, column step and row step. For 5 x 3 the second pass takes only (4, 0), the third would
  // start at row 4 and so has no rows, and the fifth takes (0, 2), (2, 2) and (4, 2). A plain file
  // is one pass over everything.
  QByteArray scanlines(const QByteArray& samples) const {
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const int one[1][4] = {{0, 0, 1, 1}};
    const auto* list = interlaced ? passes : one;
    QByteArray out;
    for (int p = 0; p < (interlaced ? 7 : 1); ++p) {
      const auto [x0, y0, dx, dy] = list[p];
      // A pass without columns must add nothing: its rows would otherwise leave lone filter bytes
      // and shift all later data.
      if (x0 >= int(width)) continue;
      for (quint32 y = y0; y < height; y += dy) {
        out += '\0';
        for (quint32 x = x0; x < width; x += dx)
          out += samples.mid(int((y * width + x) * bytesPerPixel), bytesPerPixel);
      }
    }
    return out;
  }
  // The signature and the chunks before the data.
  QByteArray header() const {
    const QByteArray ihdr = be32(width) + be32(height) + char(bitDepth) + char(colorType) +
                            char(0) + char(0) + char(interlaced ? 1 : 0);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    out += chunk("IHDR", ihdr);
    if (!palette.isEmpty()) out += chunk("PLTE", palette);
    return out;
  }
  static QByteArray data(const QByteArray& scanlines) {
    // qCompress puts a four-byte length before the stream, which has no place in a PNG; mid(4)
    // takes it off.
    return chunk("IDAT", qCompress(scanlines).mid(4)) + chunk("IEND", {});  // a zlib stream
  }
  QByteArray file(const QByteArray& samples) const { return header() + data(scanlines(samples)); }
};

// Samples of a 5 x 3 picture whose every pixel differs, `n` bytes a pixel.
QByteArray samples(int n, int count = 15) {
  QByteArray out;
  // Steps of 17 modulo 256 repeat only after 256 bytes; the longest use is 15 x 6 = 90.
  for (int i = 0; i < count * n; ++i) out += char(17 * i + 3);
  return out;
}

struct Decoded {
  // Stays -99 when the plug-in doesn't load and nothing was decoded.
  int code = -99;
  QImage image;
};

Decoded decode(const QByteArray& file) {
  Decoded out;
  kit::PluginHandle h = kit::VBLoadPlugin(QStringLiteral(QUOR_SHIPPED_PNG));
  // ASSERT_NE would need a function returning void, so a failed load is recorded here and left by
  // the next line.
  EXPECT_NE(h, 0);
  if (h == 0) return out;
  HLOCAL info = nullptr, bits = nullptr;
  out.code = kit::VBGetPictureOrg(h, file, &info, &bits);
  // The result becomes a QImage while the plug-in is still loaded; the plug-in is freed last.
  const gdi::Picture picture = quor::SpiResultToPic(info, bits);
  if (!picture.isNull()) out.image = picture.toImage();
  kit::VBFreePlugin(h);
  return out;
}

}  // namespace

TEST(ShippedPngPlugin, DecodesTheKindsEncodersWrite) {
  const QByteArray palette = samples(3, 16);
  const struct {
    const char* what;
    Png png;
    int bytesPerPixel;
  } cases[] = {
      {"RGB", Png(5, 3, 8, 2, 3), 3},
      {"RGB interlaced", Png(5, 3, 8, 2, 3, true), 3},
      {"RGB 16-bit", Png(5, 3, 16, 2, 6), 6},
      {"grey and alpha", Png(5, 3, 8, 4, 2), 2},
      {"grey and alpha 16-bit interlaced", Png(5, 3, 16, 4, 4, true), 4},
      {"palette", Png(5, 3, 8, 3, 1, false, palette), 1},
  };
  for (const auto& c : cases) {
    QByteArray pixels = samples(c.bytesPerPixel);
    // Indices are folded into 0 to 15, as the palette has 16 entries. The last sample, 17 * 14 + 3
    // = 241, becomes index 1, whose colour is palette bytes 3 to 5: (54, 71, 88).
    if (c.png.colorType == 3)
      for (char& index : pixels) index = char(quint8(index) % 16);
    const Decoded d = decode(c.png.file(pixels));
    ASSERT_EQ(d.code, SPI_SUCCESS) << c.what;
    ASSERT_EQ(d.image.size(), QSize(5, 3)) << c.what;
    // The pixel at (4, 2), the last one: interlacing and row order put it in place.
    const QByteArray last = pixels.right(c.bytesPerPixel);
    const auto at = [&](int i) { return quint8(last[i]); };
    QRgb expected = 0;
    switch (c.png.colorType) {
      case 2:
        // 16-bit samples are stored high byte first and are expected cut down to that byte: bytes
        // 0, 2 and 4.
        expected = c.png.bitDepth == 8 ? qRgb(at(0), at(1), at(2)) : qRgb(at(0), at(2), at(4));
        break;
      case 4: expected = qRgb(at(0), at(0), at(0)); break;
      case 3: {
        const int i = at(0) * 3;
        expected = qRgb(quint8(palette[i]), quint8(palette[i + 1]), quint8(palette[i + 2]));
        break;
      }
    }
    EXPECT_EQ(d.image.pixel(4, 2) & 0xFFFFFF, expected & 0xFFFFFF) << c.what;
  }
}

TEST(ShippedPngPlugin, HostileFilesGiveNoPicture) {
  const Png rgb(5, 3, 8, 2, 3);
  const QByteArray good = rgb.file(samples(3));
  QByteArray badCrc = good;
  // Four type letters start at the match, so + 6 is the third data byte; the stored checksum is
  // left as it was.
  badCrc[good.indexOf("IDAT") + 6] = char(badCrc[good.indexOf("IDAT") + 6] ^ 0x40);
  // A header claiming 17,000 x 17,000 pixels, with all their rows (zeros pack tightly).
  const Png huge(17000, 17000, 1, 0, 0);
  // A row is a filter byte and 2,125 bytes of eight one-bit pixels each, 36,142,000 bytes in all.
  // It is built directly because scanlines() counts whole bytes a pixel.
  const QByteArray hugeFile =
      huge.header() + Png::data(QByteArray(17000 * (1 + (17000 + 7) / 8), '\0'));
  // A header of 1,000,000 x 1,000,000 with one row's worth of data.
  const Png vast(1000000, 1000000, 8, 2, 3);
  const QByteArray vastFile = vast.header() + Png::data(QByteArray(3000001, '\0'));
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"truncated in the data", good.left(good.indexOf("IDAT") + 10)},
      {"truncated in the header", good.left(20)},
      {"no data chunk", good.left(good.indexOf("IDAT") - 4) + chunk("IEND", {})},
      {"bad checksum", badCrc},
      {"more pixels than the program shows", hugeFile},
      {"a vast header over little data", vastFile},
      {"a text chunk declaring 2 GB", rgb.header() + be32(0x79000000) + "tEXtComment"},
  };
  for (const auto& c : cases) {
    QElapsedTimer clock;
    clock.start();
    const Decoded d = decode(c.file);
    EXPECT_NE(d.code, SPI_SUCCESS) << c.what;
    EXPECT_TRUE(d.image.isNull()) << c.what;
    EXPECT_LT(clock.elapsed(), 2000) << c.what;
  }
}
