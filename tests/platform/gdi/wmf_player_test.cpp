// The metafile player on metafiles built here, checked by the pixels they draw.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/loader.h"
#include "platform/gdi/picture_checks.h"
#include "platform/gdi/wmf_charset.h"
#include "platform/os/codec.h"
#include "support/wmf_writer.h"

using testwmf::near;
using testwmf::WmfWriter;

namespace {

// With this pen style shapes get no outline, so the pixels checked come from the brush alone.
constexpr int kNullPen = 5;
constexpr int kHatched = 2;
// Rendered at 100 by 100 pixels, ten of these units make one pixel: logical 250 lands on pixel 25.
const QRect kBox(0, 0, 1000, 1000);  // placeable frame: 1000 units at 1000 per inch

// Slots 0 and 1: no pen, a solid brush of the colour; both selected.
WmfWriter& fillWith(WmfWriter& w, QColor colour) {
  // The slot numbers hold only if w has created no object before, as each creation takes the
  // lowest free slot.
  return w.createPen(kNullPen, 0, Qt::black).createBrush(0, colour).selectObject(0).selectObject(1);
}

// The frame is stretched to a square of the given size whatever its own proportions, so the
// picture's natural size plays no part.
QImage render(const WmfWriter& w, QRect box = kBox, int unitsPerInch = 1000, int size = 100) {
  const gdi::Picture picture = gdi::loadPictureFromBytes(w.placeable(box, unitsPerInch));
  return testwmf::paintPicture(picture, QSize(size, size));
}

// Red exactly on the device rectangle (25,25)-(75,50) of a 100 by 100 rendering.
void expectRedBand(const QImage& image) {
  for (QPoint in : {QPoint(26, 26), QPoint(74, 49), QPoint(50, 37)}) {
    EXPECT_TRUE(near(image.pixel(in), Qt::red)) << in.x() << "," << in.y();
  }
  // These points keep two pixels or more from the band, so an edge rounded by one pixel still
  // passes.
  for (QPoint out : {QPoint(23, 37), QPoint(77, 37), QPoint(50, 23), QPoint(50, 52)}) {
    EXPECT_TRUE(near(image.pixel(out), Qt::white)) << out.x() << "," << out.y();
  }
}

// Each case must end on the same device rectangle, so its logical coordinates make up for what its
// set-up does.
struct MappingCase {
  const char* name;
  QRect box;
  int unitsPerInch;
  std::function<void(WmfWriter&)> setUp;
  int l, t, r, b;  // the rectangle, in the logical units the set-up gives
};

}  // namespace

TEST(WmfPlayer, RectanglesLandWhereTheMappingPutsThem) {
  // With the origin at -500, logical -250 is 250 units into a window of 1000, which is pixel 25.
  // The isotropic case has 2000 by 1000 units but one scale for both axes, 20 units a pixel, so y
  // 500 to 1000 lands on 25 to 50. In hundredths of a millimetre, 635 of 2540 is a quarter of the
  // frame, and y is negative because that axis points up.
  const MappingCase cases[] = {
      {"window equals frame", kBox, 1000,
       [](WmfWriter& w) { w.setWindowOrg(0, 0).setWindowExt(1000, 1000); }, 250, 250, 750, 500},
      {"window origin moved", kBox, 1000,
       [](WmfWriter& w) { w.setWindowOrg(-500, -500).setWindowExt(1000, 1000); }, -250, -250, 250,
       0},
      {"window in other units", kBox, 1000,
       [](WmfWriter& w) { w.setWindowOrg(0, 0).setWindowExt(100, 100); }, 25, 25, 75, 50},
      {"y axis upwards", kBox, 1000,
       [](WmfWriter& w) { w.setWindowOrg(0, 1000).setWindowExt(1000, -1000); }, 250, 750, 750, 500},
      {"scaled extent", kBox, 1000,
       [](WmfWriter& w) {
         // The record doubles the extent from 500 to 1000; without it 250 would fall on pixel 50.
         w.setWindowExt(500, 500).record(0x0410, {1, 2, 1, 2});
       },
       250, 250, 750, 500},
      {"offset origin", kBox, 1000,
       [](WmfWriter& w) {
         // Moves the window origin to 100, so 350 is 250 units into the window.
         w.setWindowExt(1000, 1000).record(0x020F, {100, 100});
       },
       350, 350, 850, 600},
      {"isotropic", kBox, 1000, [](WmfWriter& w) { w.setMapMode(7).setWindowExt(2000, 1000); }, 500,
       500, 1500, 1000},
      {"text mode origin", QRect(0, 0, 100, 100), 96,
       [](WmfWriter& w) { w.setMapMode(1).setWindowOrg(50, 50); }, 75, 75, 125, 100},
      {"hundredths of a millimetre", QRect(0, 0, 2540, 2540), 2540,
       [](WmfWriter& w) { w.setMapMode(3); }, 635, -635, 1905, -1270},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    WmfWriter w;
    // The set-ups write mapping records only and create no objects, so fillWith still gets slots 0
    // and 1.
    c.setUp(w);
    fillWith(w, Qt::red).rectangle(c.l, c.t, c.r, c.b);
    expectRedBand(render(w, c.box, c.unitsPerInch));
  }
}

TEST(WmfPlayer, PlainMetafileMapsItsWindowOntoTheTarget) {
  WmfWriter w;
  w.setMapMode(8).setWindowOrg(0, 0).setWindowExt(1000, 1000);
  fillWith(w, Qt::red).rectangle(250, 250, 750, 500);
  // With no placeable header the window itself serves as the frame, so 250 of 1000 is pixel 25
  // again.
  const gdi::Picture picture = gdi::loadPictureFromBytes(w.plain());
  EXPECT_EQ(picture.Type(), gdi::picMetafile);
  expectRedBand(testwmf::paintPicture(picture, QSize(100, 100)));
}

TEST(WmfPlayer, NaturalSizeOfPlaceableAndPlainMetafiles) {
  WmfWriter window;
  window.setWindowOrg(0, 0).setWindowExt(300, 200);
  fillWith(window, Qt::red).rectangle(0, 0, 300, 200);
  WmfWriter fineUnits;
  // Nothing is drawn here, so the size has to come from the window extent alone.
  fineUnits.setWindowExt(8000, 4000);
  WmfWriter noWindow;  // only what is drawn tells the size
  fillWith(noWindow, Qt::red).rectangle(10, 20, 110, 70);
  struct {
    const char* name;
    QByteArray bytes;
    QSize size;
  } const cases[] = {
      {"one inch by half an inch", window.placeable(QRect(0, 0, 1440, 720), 1440), QSize(96, 48)},
      {"units per inch of 0 are twips", window.placeable(QRect(0, 0, 2880, 1440), 0),
       QSize(192, 96)},
      {"bounding box at an offset", window.placeable(QRect(-500, 100, 1000, 500), 1000),
       QSize(96, 48)},
      {"plain: window units as pixels", window.plain(), QSize(300, 200)},
      {"plain: large window scaled down", fineUnits.plain(), QSize(2048, 1024)},
      {"plain without a window: the drawing", noWindow.plain(), QSize(100, 50)},
      {"placeable with an empty box: the window", window.placeable(QRect(0, 0, 0, 0), 1440),
       QSize(20, 13)},
  };
  // Placeable sizes are counted at 96 pixels an inch: 720 units at 1440 an inch give 48. The empty
  // box falls back to the 300 by 200 window at 1440 units an inch, that is 20 by 13.3 pixels. The
  // 8000 by 4000 window shrinks to 2048 on its longer side and keeps its proportions.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize size = gdi::loadPictureFromBytes(c.bytes).pixelSize();
    EXPECT_NEAR(size.width(), c.size.width(), 1);
    EXPECT_NEAR(size.height(), c.size.height(), 1);
  }
}

TEST(WmfPlayer, DrawingOfAPlainMetafileWithoutWindowFillsItsPicture) {
  WmfWriter w;
  fillWith(w, Qt::red).rectangle(10, 20, 110, 70);
  const QImage image = gdi::loadPictureFromBytes(w.plain()).toImage();
  // The rectangle starts at (10,20), yet the picture's corner must be red: the drawing's bounds
  // are moved to the origin.
  EXPECT_TRUE(near(image.pixel(2, 2), Qt::red));
  EXPECT_TRUE(near(image.pixel(image.width() - 3, image.height() - 3), Qt::red));
}

TEST(WmfPlayer, ClosedShapesFillTheirInsides) {
  WmfWriter ellipse;
  fillWith(ellipse, Qt::blue).ellipse(0, 0, 1000, 1000);
  QImage image = render(ellipse);
  EXPECT_TRUE(near(image.pixel(50, 50), Qt::blue));
  // About 64 pixels from the centre, outside the radius of 50 though inside the bounding box.
  EXPECT_TRUE(near(image.pixel(5, 5), Qt::white));
  EXPECT_TRUE(near(image.pixel(94, 94), Qt::white));

  WmfWriter triangle;
  // The slanted side runs where x + y is 100 pixels, so (20,20) is inside and (80,80) outside.
  fillWith(triangle, Qt::green).polygon({{0, 0}, {1000, 0}, {0, 1000}});
  image = render(triangle);
  EXPECT_TRUE(near(image.pixel(20, 20), Qt::green));
  EXPECT_TRUE(near(image.pixel(80, 80), Qt::white));

  WmfWriter round;
  // The corner ellipse is 600 units across, a radius of 30 pixels. Pixel (3,3) is about 38 from
  // that ellipse's centre at (30,30), while (50,2) lies under the straight part of the top edge.
  fillWith(round, Qt::red).roundRect(0, 0, 1000, 1000, 600, 600);
  image = render(round);
  EXPECT_TRUE(near(image.pixel(50, 50), Qt::red));
  EXPECT_TRUE(near(image.pixel(50, 2), Qt::red));
  EXPECT_TRUE(near(image.pixel(3, 3), Qt::white));  // the corner is cut off
}

TEST(WmfPlayer, PolyPolygonHoleFollowsTheFillMode) {
  // Both squares run the same way round. The centre is therefore enclosed twice: an even count
  // leaves a hole in mode 1, a nonzero winding fills it in mode 2.
  const QVector<QVector<QPoint>> squares = {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                                            {{300, 300}, {700, 300}, {700, 700}, {300, 700}}};
  for (const auto& [mode, centre] : {std::pair{1, QColor(Qt::white)}, {2, QColor(Qt::red)}}) {
    SCOPED_TRACE(mode);
    WmfWriter w;
    fillWith(w, Qt::red).setPolyFillMode(mode).polyPolygon(squares);
    const QImage image = render(w);
    EXPECT_TRUE(near(image.pixel(50, 50), centre));
    EXPECT_TRUE(near(image.pixel(10, 10), Qt::red));
  }
}

TEST(WmfPlayer, PieAndChordRunCounterClockwiseFromStartToEnd) {
  // From three o'clock to twelve o'clock: the upper right quarter.
  WmfWriter pie;
  fillWith(pie, Qt::red).pie(kBox, {1000, 500}, {500, 0});
  QImage image = render(pie);
  EXPECT_TRUE(near(image.pixel(70, 30), Qt::red));
  // Run clockwise, the pie would cover exactly these three quarters instead.
  for (QPoint out : {QPoint(30, 30), QPoint(70, 70), QPoint(30, 70)}) {
    EXPECT_TRUE(near(image.pixel(out), Qt::white));
  }
  WmfWriter chord;
  fillWith(chord, Qt::red).chord(kBox, {1000, 500}, {500, 0});
  image = render(chord);
  // The chord joins pixels (100,50) and (50,0). At x = 80 it passes y = 30, so (80,20) lies
  // between chord and arc.
  EXPECT_TRUE(near(image.pixel(80, 20), Qt::red));
  // A pie with the same points would colour this pixel, so it tells the two shapes apart.
  EXPECT_TRUE(near(image.pixel(60, 40), Qt::white));  // on the centre's side of the chord
}

TEST(WmfPlayer, PenDrawsLinesAndHatchedBrushPaintsStripes) {
  WmfWriter w;
  // The pen is 100 units wide, ten pixels around row 50, so row 40 stays white.
  w.createPen(0, 100, Qt::blue).selectObject(0).moveTo(0, 500).lineTo(1000, 500);
  QImage image = render(w);
  EXPECT_TRUE(near(image.pixel(50, 50), Qt::blue));
  EXPECT_TRUE(near(image.pixel(50, 40), Qt::white));

  WmfWriter hatch;  // horizontal hatch on a transparent background
  hatch.setBkMode(1).createPen(kNullPen, 0, Qt::black).createBrush(kHatched, Qt::black, 0);
  hatch.selectObject(0).selectObject(1).rectangle(0, 0, 1000, 1000);
  image = render(hatch);
  int dark = 0;
  for (int y = 10; y < 90; ++y) dark += testwmf::isDark(image.pixel(50, y));
  // Stripes as well as gaps must show in the 80 rows of this column: neither an empty nor a solid
  // fill passes.
  EXPECT_GT(dark, 4);
  EXPECT_LT(dark, 40);
  // The area is 80 pixels wide, so full horizontal lines add up to a multiple of 80. Vertical
  // lines would too, but they would give 0 or 80 in the column counted above.
  EXPECT_EQ(testwmf::darkPixels(image, QRect(10, 10, 80, 80)) % 80, 0);  // whole rows only
}

TEST(WmfPlayer, DeletedSlotIsReusedByTheNextObject) {
  WmfWriter w;
  w.createBrush(0, Qt::red);            // 0
  w.createPen(kNullPen, 0, Qt::black);  // 1
  // The pen is in slot 1, so freeing slot 0 leaves a gap below a used slot.
  w.selectObject(1).deleteObject(0);
  w.createBrush(0, Qt::green);  // takes slot 0 again
  w.createBrush(0, Qt::blue);   // 2
  // Copied here so that both writers hold the same objects and differ only in the slot they
  // select.
  WmfWriter second = w;
  w.selectObject(2).rectangle(0, 0, 1000, 1000);
  second.selectObject(0).rectangle(0, 0, 1000, 1000);
  EXPECT_TRUE(near(render(w).pixel(50, 50), Qt::blue));
  EXPECT_TRUE(near(render(second).pixel(50, 50), Qt::green));
}

TEST(WmfPlayer, SaveAndRestoreBringBackThePenAndClip) {
  // Makes red, green... pens in slots 0 to 2, selects the red one, runs the given records and
  // draws a line through the centre. The returned pixel shows which pen was current at the end.
  auto redThenLine = [](const std::function<void(WmfWriter&)>& between) {
    WmfWriter w;
    w.createPen(0, 100, Qt::red).createPen(0, 100, Qt::blue).createPen(0, 100, Qt::green);
    w.selectObject(0);
    between(w);
    w.moveTo(0, 500).lineTo(1000, 500);
    return render(w).pixel(50, 50);
  };
  EXPECT_TRUE(
      near(redThenLine([](WmfWriter& w) { w.saveDC().selectObject(1).restoreDC(-1); }), Qt::red));
  // A positive number names a saved state counted from the first: 1 skips the second save, made
  // with the green pen, and returns to red.
  EXPECT_TRUE(near(redThenLine([](WmfWriter& w) {
                     w.saveDC().selectObject(2).saveDC().selectObject(1).restoreDC(1);
                   }),
                   Qt::red));
  // A negative number counts back from the latest save, so -1 undoes just the second one and green
  // returns.
  EXPECT_TRUE(near(redThenLine([](WmfWriter& w) {
                     w.saveDC().selectObject(2).saveDC().selectObject(1).restoreDC(-1);
                   }),
                   Qt::green));
  // Restoring more states than were saved changes nothing.
  EXPECT_TRUE(near(redThenLine([](WmfWriter& w) { w.selectObject(1).restoreDC(-1).restoreDC(3); }),
                   Qt::blue));

  WmfWriter clip;
  // The save comes after fillWith, so the restore drops the clip but keeps the brush. Pixel
  // (75,75) lies outside the clip and is red only if the clip is gone.
  fillWith(clip, Qt::red).saveDC().intersectClipRect(0, 0, 500, 500).restoreDC(-1);
  clip.rectangle(0, 0, 1000, 1000);
  EXPECT_TRUE(near(render(clip).pixel(75, 75), Qt::red));
}

TEST(WmfPlayer, ClipRectanglesLimitDrawing) {
  WmfWriter in;
  fillWith(in, Qt::red).intersectClipRect(0, 0, 500, 500).rectangle(0, 0, 1000, 1000);
  QImage image = render(in);
  EXPECT_TRUE(near(image.pixel(25, 25), Qt::red));
  EXPECT_TRUE(near(image.pixel(75, 75), Qt::white));
  // Right of the clip but within its height, so a clip that limits y alone fails here.
  EXPECT_TRUE(near(image.pixel(75, 25), Qt::white));

  WmfWriter out;
  fillWith(out, Qt::red).excludeClipRect(250, 250, 750, 750).rectangle(0, 0, 1000, 1000);
  image = render(out);
  EXPECT_TRUE(near(image.pixel(50, 50), Qt::white));
  EXPECT_TRUE(near(image.pixel(10, 10), Qt::red));
}

TEST(WmfPlayer, BinaryRasterOperationsCombinePenAndScreen) {
  // The expected colours follow channel by channel from a red screen: FF0000 xor 0000FF is FF00FF,
  // magenta, and FFFF00 and FF0000 is FF0000, red. Codes 1, 6, 11 and 16 give a result that does
  // not depend on the brush.
  struct {
    int rop2;
    QColor brush;
    QColor expected;
  } const cases[] = {
      {11, Qt::blue, Qt::red},     // nothing drawn
      {6, Qt::blue, Qt::cyan},     // the screen inverted
      {7, Qt::blue, Qt::magenta},  // exclusive or
      {1, Qt::blue, Qt::black},    {16, Qt::blue, Qt::white}, {9, Qt::yellow, Qt::red},  // and
      {15, Qt::blue, Qt::magenta},                                                       // or
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rop2);
    WmfWriter w;
    fillWith(w, Qt::red).rectangle(0, 0, 1000, 1000);
    // fillWith used slots 0 and 1, so this brush is slot 2. The pen without outline stays
    // selected.
    w.createBrush(0, c.brush).selectObject(2).setRop2(c.rop2).rectangle(250, 250, 750, 750);
    EXPECT_TRUE(near(render(w).pixel(50, 50), c.expected));
  }
}

TEST(WmfPlayer, SetPixelColoursOneLogicalCell) {
  WmfWriter w;
  w.setPixel(50, 50, Qt::blue);
  // With 100 units on 100 pixels one logical cell is one pixel, so the neighbour must stay white.
  const QImage image = render(w, QRect(0, 0, 100, 100), 96);
  EXPECT_TRUE(near(image.pixel(50, 50), Qt::blue));
  EXPECT_TRUE(near(image.pixel(51, 50), Qt::white));
}

namespace {

// Four different colours, so a flipped or mirrored copy puts a wrong colour in some cell.
QImage quarters() {
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(0, 1, qRgb(0, 0, 255));
  image.setPixel(1, 1, qRgb(255, 255, 255));
  return image;
}

void expectQuarters(const QImage& image, QPoint topLeft, int cell) {
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
  for (int i = 0; i < 4; ++i) {
    // Samples the middle of each cell, away from blended edges. With cell 50 and i = 3 that is
    // (75,75) from the top left.
    const QPoint at = topLeft + QPoint((i % 2) * cell + cell / 2, (i / 2) * cell + cell / 2);
    EXPECT_TRUE(near(image.pixel(at), colours[i])) << i;
  }
}

}  // namespace

TEST(WmfPlayer, BitmapRecordsCopyTheirBitmaps) {
  const QVector<QRgb> table = {qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 255, 0),
                               qRgb(255, 0, 0)};
  const QByteArray rgb = testwmf::makeDib(quarters(), 24);
  const QByteArray indexed = testwmf::makeDib(quarters(), 8, false, table);
  // Stores its rows from the top down, yet the same picture is expected. Reading them in the usual
  // bottom-up order would swap red with blue.
  const QByteArray topDown = testwmf::makeDib(quarters(), 32, true);
  const QSize s(2, 2);
  WmfWriter stretch, blt, topDownBlt;
  stretch.stretchDib(kBox, rgb, s);
  blt.dibStretchBlt(kBox, indexed, s);
  topDownBlt.stretchDib(kBox, topDown, s);
  expectQuarters(render(stretch), QPoint(0, 0), 50);
  expectQuarters(render(blt), QPoint(0, 0), 50);
  expectQuarters(render(topDownBlt), QPoint(0, 0), 50);

  WmfWriter unscaled;  // two logical units on a four-unit frame
  // This record is given no destination size: each bitmap pixel covers one logical unit, here 25
  // device pixels, and (1,1) becomes (25,25).
  unscaled.dibBitBlt(QPoint(1, 1), rgb, s);
  const QImage image = render(unscaled, QRect(0, 0, 4, 4), 96);
  expectQuarters(image, QPoint(25, 25), 25);
  EXPECT_TRUE(near(image.pixel(10, 10), Qt::white));

  WmfWriter mirrored;  // a negative destination width mirrors the bitmap
  // The destination runs from x = 1000 back to 0, so the red left column ends up on the right.
  mirrored.stretchDib(QRect(1000, 0, -1000, 1000), rgb, s);
  const QImage m = render(mirrored);
  EXPECT_TRUE(near(m.pixel(75, 25), Qt::red));
  EXPECT_TRUE(near(m.pixel(25, 25), Qt::green));
}

TEST(WmfPlayer, BitmapRasterOperationsCombineWithTheScreen) {
  QImage mask(2, 2, QImage::Format_RGB32);
  mask.fill(Qt::white);
  mask.setPixel(1, 0, qRgb(0, 0, 0));
  WmfWriter w;
  fillWith(w, Qt::red).rectangle(0, 0, 1000, 1000);
  // White mask pixels keep the red underneath, and the black one at the upper right turns it
  // black.
  w.stretchDib(kBox, testwmf::makeDib(mask, 24), QSize(2, 2), 0x008800C6);  // source and screen
  const QImage image = render(w);
  EXPECT_TRUE(near(image.pixel(25, 25), Qt::red));
  EXPECT_TRUE(near(image.pixel(75, 25), Qt::black));
}

namespace {

// 6 centres the text on the reference point, 8 sets its bottom there.
constexpr int kTaCenterBottom = 6 | 8;

// The text drawn by Qt itself in the font the metafile asks for, top-left at `at`.
QImage referenceText(const QString& face, int pixels, QPoint at, const QString& text) {
  QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QFont font;
  font.setFamily(face);
  font.setStyleHint(QFont::AnyStyle);
  font.setWeight(QFont::Normal);
  font.setPixelSize(pixels);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // drawText takes the baseline, so the ascent is added to put the top of the text at the given
  // point. The font settings above must lead Qt to the same font as the player's, or the
  // comparison fails.
  painter.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font).ascent()), text);
  return image;
}

// Both images must have the same size, as b is read at a's coordinates. The wide tolerance of 40
// lets slight differences in edge smoothing pass.
int differingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += !near(a.pixel(x, y), QColor(b.pixel(x, y)), 40);
  }
  return n;
}

}  // namespace

TEST(WmfPlayer, TextDrawsInTheFontAndPlaceItAsks) {
  WmfWriter w;
  // A height of -300 units is 30 pixels here, the pixel size passed to referenceText.
  w.setBkMode(1).createFont(-300, 400, 0, "DejaVu Sans").selectObject(0);
  w.textOut(100, 100, "Wo");
  const QImage image = render(w);
  EXPECT_GT(testwmf::darkPixels(image, QRect(10, 10, 40, 30)), 20);
  EXPECT_EQ(testwmf::darkPixels(image, QRect(0, 50, 100, 50)), 0);
  EXPECT_LE(differingPixels(image, referenceText("DejaVu Sans", 30, {10, 10}, "Wo")), 3);
}

TEST(WmfPlayer, JapaneseTextIsDecodedFromCodePage932) {
  const QString text = QString::fromUtf8("日本");
  const QString face = QString::fromUtf8("ＭＳ ゴシック");
  WmfWriter w;
  // The face name is stored in code page 932 as well, so both name and text must be decoded
  // correctly to match the reference.
  w.setBkMode(1).createFont(-300, 400, 128, *os::encodeCp932(face)).selectObject(0);
  w.textOut(100, 100, *os::encodeCp932(text));
  const QImage image = render(w);
  EXPECT_GT(testwmf::darkPixels(image, QRect(10, 10, 60, 30)), 40);
  EXPECT_LE(differingPixels(image, referenceText(face, 30, {10, 10}, text)), 3);

  // Each of the two characters takes two bytes and the letter one, so the units start at bytes 0,
  // 2 and 4.
  const auto units = gdi::wmf::splitCharsetText(*os::encodeCp932(text + "a"), 128);
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[1].text, QString::fromUtf8("本"));
  EXPECT_EQ(units[1].firstByte, 2);
  EXPECT_EQ(units[2].byteCount, 1);
}

TEST(WmfPlayer, ExtendedTextOpaqueBoxClipAndAdvances) {
  // An opaque, clipping box: the box takes the background colour, no text leaves it.
  WmfWriter boxed;
  boxed.setBkColor(Qt::yellow).createFont(-300, 400, 0, "DejaVu Sans").selectObject(0);
  // The box covers pixels 10 to 40 each way, and eight wide letters 30 pixels high run far beyond
  // it. Columns from 41 on must therefore stay free of ink.
  boxed.extTextOut(100, 100, 2 | 4, QRect(100, 100, 300, 300), "WWWWWWWW");
  QImage image = render(boxed);
  EXPECT_TRUE(near(image.pixel(12, 38), Qt::yellow));
  EXPECT_EQ(testwmf::darkPixels(image, QRect(41, 0, 59, 100)), 0);
  EXPECT_GT(testwmf::darkPixels(image, QRect(10, 10, 30, 30)), 20);

  // Advances place the second character 50 pixels after the first.
  WmfWriter spaced;
  spaced.setBkMode(1).createFont(-300, 400, 0, "DejaVu Sans").selectObject(0);
  // The first advance of 500 units puts the second letter at pixel 60. The columns between, 25 to
  // 54, must be empty.
  spaced.extTextOut(100, 100, 0, QRect(), "II", {500, 0});
  image = render(spaced);
  EXPECT_GT(testwmf::darkPixels(image, QRect(8, 10, 15, 30)), 10);
  EXPECT_EQ(testwmf::darkPixels(image, QRect(25, 0, 30, 100)), 0);
  EXPECT_GT(testwmf::darkPixels(image, QRect(58, 10, 15, 30)), 10);
}

TEST(WmfPlayer, TextAlignmentMovesTheReferencePoint) {
  WmfWriter w;
  w.setBkMode(1).setTextAlign(kTaCenterBottom).createFont(-300, 400, 0, "DejaVu Sans");
  w.selectObject(0).textOut(500, 500, "HH");
  // The reference point is pixel (50,50). The letters have no descender, so their ink ends a
  // little above the text's bottom, which is why row 40 to 50 is accepted.
  const QRect bounds = testwmf::darkBounds(render(w));
  EXPECT_NEAR(bounds.center().x(), 50, 3);
  EXPECT_LE(bounds.bottom(), 50);
  EXPECT_GE(bounds.bottom(), 40);
}
