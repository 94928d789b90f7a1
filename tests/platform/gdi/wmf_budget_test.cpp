// What showing a metafile may cost: played once per size it is shown at, within a time
// budget, with bounded pattern memory and a bounded played image.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include "platform/gdi/budget.h"
#include "platform/gdi/loader.h"
#include "platform/gdi/picture_checks.h"
#include "platform/gdi/wmf_player.h"
#include "support/wmf_writer.h"

using testwmf::near;
using testwmf::WmfWriter;

namespace {

// A device that records what is drawn on it: shapes, and the sizes of the images.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(AllFeatures) {}
  int shapes = 0;
  std::vector<QSize> images;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage& image, const QRectF&,
                 Qt::ImageConversionFlags) override {
    images.push_back(image.size());
  }
  void drawPath(const QPainterPath&) override { ++shapes; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++shapes; }
  void drawRects(const QRectF*, int) override { ++shapes; }
  void drawEllipse(const QRectF&) override { ++shapes; }
  void drawLines(const QLineF*, int) override { ++shapes; }
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  RecordingEngine engine;
  QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  QSize size_;
};

gdi::Picture ellipses(int count) {
  WmfWriter w;
  w.createBrush(0, Qt::red).selectObject(0);
  for (int i = 0; i < count; ++i) w.ellipse(i * 10, i * 10, 500 + i * 10, 500 + i * 10);
  return gdi::loadPictureFromBytes(w.placeable(QRect(0, 0, 1000, 1000), 1000));
}

void paintAt(const gdi::Picture& picture, QPaintDevice& device, QRectF target) {
  QPainter painter(&device);
  picture.paint(painter, target);
}

}  // namespace

// Repaints of a shown metafile hand the screen the picture drawn once, not its records again.
TEST(MetafileBudget, RepaintsShowThePlayedPicture) {
  const gdi::Picture picture = ellipses(50);
  RecordingDevice device(QSize(200, 200));
  for (int repaint = 0; repaint < 3; ++repaint) paintAt(picture, device, QRectF(0, 0, 96, 96));
  EXPECT_EQ(device.engine.shapes, 0);
  EXPECT_EQ(device.engine.images, std::vector<QSize>(3, QSize(96, 96)));

  // What is shown is the drawing.
  QImage shown(96, 96, QImage::Format_RGB32);
  shown.fill(Qt::white);
  paintAt(picture, shown, QRectF(0, 0, 96, 96));
  EXPECT_TRUE(near(shown.pixel(71, 71), Qt::red));  // inside the last ellipse
  EXPECT_TRUE(near(shown.pixel(90, 10), Qt::white));
}

// A picture of 16384 by 16384 pixels (a 32767-unit window at one unit an inch) is played into an image of the budget's size at most.
TEST(MetafileBudget, HugePictureIsPlayedWithinThePixelBudget) {
  WmfWriter w;
  w.createBrush(0, Qt::red).selectObject(0).ellipse(0, 0, 32767, 32767);
  const gdi::Picture picture = gdi::loadPictureFromBytes(w.placeable(QRect(0, 0, 32767, 32767), 1));
  ASSERT_GE(picture.pixelSize().width(), 16384);
  RecordingDevice device(picture.pixelSize());
  paintAt(picture, device, QRectF(QPointF(0, 0), QSizeF(picture.pixelSize())));
  ASSERT_EQ(device.engine.images.size(), 1u);
  const QSize played = device.engine.images[0];
  EXPECT_LE(qint64(played.width()) * played.height(), gdi::kMaxPlayedPixels);
  EXPECT_NEAR(played.width(), played.height(), 1);  // proportions kept
}

// The records left when the time is up are not drawn.
TEST(MetafileBudget, PlayStopsWhenTheTimeIsUp) {
  WmfWriter w;
  w.createBrush(0, Qt::red).selectObject(0).rectangle(0, 0, 1000, 1000);
  const QByteArray bytes = w.placeable(QRect(0, 0, 1000, 1000), 1000);
  const auto doc = gdi::wmf::parse(bytes);
  ASSERT_TRUE(doc);
  const auto layout = gdi::wmf::layoutOf(*doc);
  ASSERT_TRUE(layout);
  for (const int milliseconds : {0, gdi::kMaxPlayMilliseconds}) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      gdi::wmf::play(*doc, *layout, painter, QRectF(0, 0, 20, 20), milliseconds);
    }
    EXPECT_TRUE(near(image.pixel(10, 10), milliseconds ? Qt::red : Qt::white)) << milliseconds;
  }
}

// Pattern brushes take four bytes a pixel: past the budget further ones paint middle grey,
// those made before it keep their pattern.
TEST(MetafileBudget, PatternBrushesPastTheBudgetPaintGrey) {
  QImage tile(256, 256, QImage::Format_RGB32);
  tile.fill(Qt::blue);
  const QByteArray dib = testwmf::makeDib(tile, 1, false, {qRgb(0, 0, 255), qRgb(0, 0, 0)});
  const int fitting = int(gdi::kMaxPatternBytes / (256 * 256 * 4));
  WmfWriter w;
  for (int i = 0; i < fitting + 1; ++i) w.record(0x0142, {0, 0}, dib);
  w.createPen(5, 0, Qt::black).selectObject(fitting + 1);
  w.selectObject(0).rectangle(0, 0, 500, 1000);
  w.selectObject(fitting).rectangle(500, 0, 1000, 1000);
  const QImage image = testwmf::paintPicture(
      gdi::loadPictureFromBytes(w.placeable(QRect(0, 0, 1000, 1000), 1000)), QSize(100, 100));
  EXPECT_TRUE(near(image.pixel(25, 50), Qt::blue));
  EXPECT_TRUE(near(image.pixel(75, 50), QColor(128, 128, 128)));
}
