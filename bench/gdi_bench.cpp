// The picture loader on a large photograph and the metafile player on a busy drawing.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "bench.h"
#include "platform/gdi/loader.h"
#include "support/temp_drives.h"
#include "support/wmf_writer.h"

namespace {

// A 6000 by 4000 picture with gradients and grain, so that it compresses like a photograph.
QImage photograph() {
  QImage image(6000, 4000, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grain = int(random.bounded(24));
      line[x] = qRgb((x / 24 + grain) & 0xFF, (y / 16 + grain) & 0xFF, ((x + y) / 40) & 0xFF);
    }
  }
  return image;
}

// Clip art of about 10,000 records: filled polygons, shapes, lines and text, each with its
// own brush made and deleted as drawing programs write them.
QByteArray busyMetafile(int* records) {
  testwmf::WmfWriter w;
  w.setWindowOrg(0, 0).setWindowExt(10000, 10000).setBkMode(1);
  w.createPen(0, 10, Qt::black).selectObject(0);
  w.createFont(-200, 400, 0, "DejaVu Sans").selectObject(1);
  QRandomGenerator random(11);
  while (w.recordCount() < 10000) {
    const int x = int(random.bounded(9000)), y = int(random.bounded(9000));
    w.createBrush(0, QColor::fromRgb(random.generate())).selectObject(2);
    switch (random.bounded(4)) {
      case 0:
        w.polygon({{x, y},
                   {x + 600, y + 100},
                   {x + 800, y + 500},
                   {x + 300, y + 900},
                   {x - 100, y + 600},
                   {x + 50, y + 200}});
        break;
      case 1: w.ellipse(x, y, x + 700, y + 400); break;
      case 2: w.rectangle(x, y, x + 500, y + 800).moveTo(x, y).lineTo(x + 900, y + 300); break;
      default: w.textOut(x, y, "Clip art text");
    }
    w.deleteObject(2);
  }
  *records = w.recordCount();
  return w.placeable(QRect(0, 0, 10000, 10000), 1440);
}

}  // namespace

QUOR_BENCH(gdi_pictures) {
  testing_support::TempDrives drives;
  photograph().save(drives.host(u'c', "photo.jpg"), "JPEG", 90);
  const double jpeg = bench::medianSeconds(5, [] { gdi::LoadPicture("c:\\photo.jpg"); });
  bench::report("LoadPicture of a 6000x4000 JPEG (median of 5)", jpeg * 1000, "ms");

  int records = 0;
  const QByteArray wmf = busyMetafile(&records);
  gdi::Picture picture;
  const double load = bench::medianSeconds(5, [&] { picture = gdi::loadPictureFromBytes(wmf); });
  bench::report(QStringLiteral("Reading a metafile of %1 records (median of 5)").arg(records),
                load * 1000, "ms");
  QImage canvas(1000, 1000, QImage::Format_ARGB32_Premultiplied);
  const double play = bench::medianSeconds(
      5,
      [&] {
        QPainter painter(&canvas);
        picture.paint(painter, QRectF(0, 0, 1000, 1000));
      },
      [&] { canvas.fill(Qt::white); });
  bench::report(QStringLiteral("Playing it into 1000x1000 pixels (median of 5)"), play * 1000,
                "ms");
}
