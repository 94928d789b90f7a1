// A 24-megapixel PNG through the real test plug-in: the plug-in's own decode and the host's
// conversion of its answer into a picture, measured apart.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "bench.h"
#include "core/spitopic.h"
#include "platform/kit/kit.h"

namespace {

// 6000 x 4000 with smooth gradients and some noise, so the file compresses like a photo
// rather than like a flat colour.
QImage photoLikePicture() {
  QImage image(6000, 4000, QImage::Format_RGB32);
  uint32_t noise = 12345;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int n = static_cast<int>(noise >> 28);
      row[x] = qRgb((x / 24 + n) & 255, (y / 16 + n) & 255, ((x + y) / 40 + n) & 255);
    }
  }
  return image;
}

}  // namespace

QUOR_BENCH(kit_png_24mp) {
#ifndef QUOR_TEST_PLUGINS
  bench::report("skipped: built without the test plug-ins", 0, "");
#else
  QTemporaryDir dir;
  const QString path = dir.filePath("big.png");
  if (!photoLikePicture().save(path, "PNG")) {
    bench::report("skipped: the PNG could not be written", 0, "");
    return;
  }
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  bench::report("PNG file, 6000 x 4000", bytes.size() / 1e6, "MB");

  kit::PluginHandle plugin = kit::VBLoadPlugin(QStringLiteral(QUOR_TEST_PLUGINS "/IFpng_test.spi"));
  if (plugin == 0) {
    bench::report("skipped: the plug-in did not load", 0, "");
    return;
  }
  HLOCAL info = nullptr, bits = nullptr;
  gdi::Picture picture;
  const auto freeAll = [&] {
    LocalFree(info);
    LocalFree(bits);
    info = bits = nullptr;
    picture = gdi::Picture();
  };
  const auto decodeOnce = [&] { kit::VBGetPictureOrg(plugin, bytes, &info, &bits); };
  const auto convertOnce = [&] {
    picture = quor::SpiResultToPic(info, bits);
    info = bits = nullptr;  // freed by the conversion
  };
  // Each run starts from nothing; freeing the previous run's memory is not timed.
  const double decode = bench::medianSeconds(5, decodeOnce, freeAll);
  bench::report("plug-in decode, GetPicture (median of 5)", decode * 1000, "ms");
  const double convert = bench::medianSeconds(5, convertOnce, [&] {
    freeAll();
    decodeOnce();
  });
  bench::report("host conversion, lock + SpiToPic + free (median of 5)", convert * 1000, "ms");
  bench::report("picture width", picture.pixelSize().width(), "px");
  freeAll();
  kit::VBFreePlugin(plugin);
#endif
}
