// Damaged metafiles: byte flips, cuts, inserted garbage and edited record sizes and
// parameters of metafiles built here. Every one must parse with its records inside the
// buffer, get a size within the limits, and play to the end. Also run under the address and
// undefined-behaviour sanitizers.
#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/wmf_player.h"
#include "support/wmf_writer.h"

using testwmf::WmfWriter;

namespace {

// A red 3 by 2 bitmap with one blue pixel. The colour table holds exactly these two colours, so
// the 1-bit and 8-bit forms can show them too.
QByteArray sampleDib(int bits) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setPixel(1, 1, qRgb(0, 0, 255));
  return testwmf::makeDib(image, bits, false, {qRgb(255, 0, 0), qRgb(0, 0, 255)});
}

// One of every record the player knows, and a few it skips.
void drawEverything(WmfWriter& w) {
  w.setBkColor(Qt::yellow).setTextColor(Qt::blue).setBkMode(2).setPolyFillMode(2);
  w.createPen(1, 30, Qt::black).createBrush(2, Qt::green, 3).selectObject(0).selectObject(1);
  w.record(0x00F7, {0x300, 2, 0x00FF, 0, 0xFF00, 0});  // a palette: takes slot 2
  w.record(0x0142, {5, 0}, sampleDib(8));              // a bitmap pattern brush: slot 3
  // The font lands in slot 4, after the pen, brush, palette and pattern brush in 0 to 3. Adding or
  // removing a creation above shifts the numbers used in selectObject and deleteObject.
  w.createFont(-120, 700, 128, "\x82\x6c\x82\x72", true, true).selectObject(4);
  w.rectangle(50, 50, 400, 300).roundRect(100, 100, 600, 500, 80, 60).ellipse(0, 0, 300, 900);
  w.polygon({{0, 0}, {500, 100}, {300, 700}, {10, 400}}).polyline({{5, 5}, {900, 50}, {20, 800}});
  w.polyPolygon({{{0, 0}, {900, 0}, {900, 900}}, {{100, 100}, {300, 100}, {200, 300}}});
  w.pie(QRect(0, 0, 600, 600), {600, 300}, {300, 0})
      .chord(QRect(100, 100, 500, 400), {0, 0}, {900, 900});
  w.arc(QRect(0, 0, 900, 900), {900, 450}, {0, 450}).moveTo(10, 10).lineTo(800, 900);
  // The restoreDC(-1) below lifts these clips again, so the later records are not cut to this
  // area.
  w.saveDC().intersectClipRect(0, 0, 700, 700).excludeClipRect(100, 100, 200, 200);
  w.record(0x0220, {10, 10}).selectObject(3).rectangle(0, 0, 900, 900).restoreDC(-1);
  w.setTextAlign(1 | 6 | 24)
      .textOut(100, 600,
               "\x93\xfa\x96\x7b"
               "abc");
  w.setTextAlign(0).extTextOut(50, 700, 2 | 4, QRect(40, 690, 500, 100), "Text", {40, 40, 40, 40});
  w.stretchDib(QRect(600, 600, 300, 200), sampleDib(24), QSize(3, 2));
  w.dibStretchBlt(QRect(0, 600, 200, -200), sampleDib(1), QSize(3, 2), 0x008800C6);
  w.dibBitBlt(QPoint(700, 100), sampleDib(32), QSize(3, 2), 0x00EE0086);
  w.record(0x061D, {0x0021, 0x00F0, 100, 100, 50, 50});  // a pattern fill
  w.setRop2(7).rectangle(300, 300, 600, 600).setRop2(13).setPixel(5, 5, Qt::red);
  w.record(0x06FF, {0, 0, 0, 0, 0, 0, 0}).record(0x012C, {5});  // a region, then the clip
  w.record(0x0626, {15, 0}).record(0x1234, {1, 2, 3}).deleteObject(0).deleteObject(4);
  w.setMapMode(8).setViewportOrg(10, 10).setViewportExt(900, 900).record(0x0412, {1, 2, 1, 2});
  w.setMapMode(2).rectangle(0, 0, 100, -100).setMapMode(7).ellipse(0, 0, 100, 100);
}

struct Seed {
  QByteArray bytes;
  std::vector<int> offsets;  // of each record header
};

// The first two seeds hold the same records, but the placeable header moves them. The offsets are
// therefore asked for separately, with true for the placeable form.
std::vector<Seed> seeds() {
  WmfWriter windowed;
  windowed.setWindowOrg(0, 0).setWindowExt(1000, 1000);
  drawEverything(windowed);
  WmfWriter bare;  // no window: the size comes from what is drawn
  drawEverything(bare);
  return {{windowed.placeable(QRect(0, 0, 1000, 1000), 1440), windowed.recordOffsets(true)},
          {windowed.plain(), windowed.recordOffsets(false)},
          {bare.plain(), bare.recordOffsets(false)}};
}

// Writes v with its low byte first, so 0x7FFFFFFF becomes FF FF FF 7F. Bytes that would fall past
// the end are dropped.
void put32(QByteArray& b, int at, uint32_t v) {
  for (int i = 0; i < 4 && at + i < b.size(); ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The offsets belong to the undamaged seed. After a cut or an insertion they may point into the
// middle of a record or past the end, so each write at an offset checks the size first.
void mutateOnce(QByteArray& b, const std::vector<int>& offsets, std::mt19937& rng) {
  // Gives 0 to n - 1, and 0 for an empty range, where the modulo would divide by zero.
  const auto pick = [&](int n) { return n <= 0 ? 0 : int(rng() % uint32_t(n)); };
  const int at = offsets[size_t(pick(int(offsets.size())))];
  switch (rng() % 5) {
    case 0:
      // Changes one to eight bytes. An earlier cut may have left nothing to change, hence the test
      // for empty.
      for (int k = 1 + pick(8); k > 0 && !b.isEmpty(); --k) b[pick(int(b.size()))] = char(rng());
      break;
    // Keeps 0 to size - 1 bytes, so the whole metafile can vanish.
    case 1: b.truncate(pick(int(b.size()))); break;
    case 2: {
      QByteArray garbage(1 + pick(64), '\0');
      for (char& c : garbage) c = char(rng());
      // The + 1 lets garbage also go after the last byte.
      b.insert(pick(int(b.size()) + 1), garbage);
      break;
    }
    case 3: {  // the record's size: impossible, off by a little, or far too large
      const uint32_t sizes[] = {0, 1, 2, 3, 4, 0x7FFFFFFF, 0xFFFFFFFF, uint32_t(rng())};
      // Takes just the low byte of the old size. A value of 7 gives 6, 8 or 14; a value of 0 wraps
      // to 0xFFFFFFFF for old - 1.
      const uint32_t old = at + 4 <= b.size() ? uint32_t(uchar(b[at])) : 3;
      const uint32_t near[] = {old - 1, old + 1, old * 2};
      put32(b, at, rng() % 2 ? sizes[pick(8)] : near[pick(3)]);
      break;
    }
    default: {  // one parameter word: an extreme value
      const int values[] = {0, 1, -1, 0x7FFF, -0x8000, int(rng() & 0xFFFF)};
      // Skips the record's four size bytes and two function bytes, then picks one of twelve words.
      // In a short record the word belongs to a later one.
      const int word = at + 6 + 2 * pick(12);
      const int v = values[pick(6)];
      if (word + 1 < b.size()) b[word] = char(v & 0xFF), b[word + 1] = char((v >> 8) & 0xFF);
    }
  }
}

// What became of a metafile: parsed, given a size, played into a target that a margin
// surrounds.
struct Played {
  bool laidOut = false;
  bool drewInside = false;   // something shows in the target
  bool drewOutside = false;  // something shows in the margin around it
};

Played exercise(const QByteArray& bytes) {
  Played played;
  const auto doc = gdi::wmf::parse(bytes);
  if (!doc) return played;
  for (const gdi::wmf::Record& r : doc->records) {
    EXPECT_GE(r.offset, 0);
    EXPECT_GE(r.paramBytes, 0);
    EXPECT_LE(qsizetype(r.offset) + 6 + r.paramBytes, bytes.size());
  }
  const auto layout = gdi::wmf::layoutOf(*doc);
  if (!layout) return played;
  played.laidOut = true;
  const QSize s = layout->pixelSize;
  EXPECT_TRUE(s.width() >= 1 && s.height() >= 1 && s.width() <= gdi::wmf::kMaxSide &&
              s.height() <= gdi::wmf::kMaxSide);
  EXPECT_LE(qint64(s.width()) * s.height(), gdi::kMaxPicturePixels);
  constexpr int kMargin = 10, kSide = 40;
  QImage image(kSide + 2 * kMargin, kSide + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  gdi::wmf::play(*doc, *layout, painter, QRectF(kMargin, kMargin, kSide, kSide));
  painter.end();
  const QRect target(kMargin, kMargin, kSide, kSide);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        (target.contains(x, y) ? played.drewInside : played.drewOutside) = true;
  return played;
}

}  // namespace

TEST(WmfMutation, SeedsPlayEveryRecordKind) {
  for (const Seed& seed : seeds()) {
    const auto doc = gdi::wmf::parse(seed.bytes);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->complete);
    EXPECT_EQ(doc->records.size() + 1, seed.offsets.size());
    const Played played = exercise(seed.bytes);
    EXPECT_TRUE(played.drewInside);
    EXPECT_FALSE(played.drewOutside);
  }
}

TEST(WmfMutation, DamagedMetafilesStayInsideTheBufferAndPlayToTheEnd) {
  const std::vector<Seed> all = seeds();
  std::mt19937 rng(20240611);
  constexpr int kMutants = 3000;
  int laidOut = 0, drawn = 0;
  for (int i = 0; i < kMutants; ++i) {
    const Seed& seed = all[size_t(i) % all.size()];
    QByteArray bytes = seed.bytes;
    for (int k = 1 + int(rng() % 3); k > 0; --k) mutateOnce(bytes, seed.offsets, rng);
    SCOPED_TRACE(i);
    const Played played = exercise(bytes);
    EXPECT_FALSE(played.drewOutside);
    laidOut += played.laidOut;
    drawn += played.drewInside;
  }
  // Damage stops a metafile at the damaged record at the latest: what comes before it still
  // plays, so most mutants keep a size and draw (85 % and 63 % of these).
  EXPECT_GT(laidOut, kMutants * 8 / 10);
  EXPECT_GT(drawn, kMutants * 55 / 100);
}
