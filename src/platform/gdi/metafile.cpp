#include "platform/gdi/metafile.h"

#include <QPainter>
#include <cmath>

#include "platform/gdi/wmf_player.h"

namespace gdi {

namespace {

// A size scaled down, keeping its proportions, to at most `maxPixels` pixels.
QSize fitPixels(QSizeF size, qint64 maxPixels) {
  const double area = size.width() * size.height();
  if (area > double(maxPixels)) size *= std::sqrt(double(maxPixels) / area);
  return QSize(std::max(1, int(std::lround(size.width()))),
               std::max(1, int(std::lround(size.height()))));
}

// The records played once into an image of the size, transparent where nothing is drawn.
QImage playInto(const wmf::Document& doc, const wmf::Layout& layout, QSize size,
                int maxMilliseconds) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  wmf::play(doc, layout, painter, QRectF(QPointF(0, 0), QSizeF(size)), maxMilliseconds);
  return image;
}

// A metafile is played once for the size it is shown at and then shown from that image:
// playing every record again at each repaint of a busy drawing takes seconds. Pictures are
// only drawn on the GUI thread.
class MetafileContent : public PictureContent {
 public:
  MetafileContent(wmf::Document doc, wmf::Layout layout) : doc_(std::move(doc)), layout_(layout) {}
  QSize pixelSize() const override { return layout_.pixelSize; }
  void paint(QPainter& painter, const QRectF& target) const override {
    // The size in the device's pixels, so a scaled painter gets a sharp picture.
    const QSizeF shown = painter.transform().mapRect(target).size();
    if (target.isEmpty() || !std::isfinite(shown.width()) || !std::isfinite(shown.height())) return;
    const QSize size = fitPixels(shown, kMaxPlayedPixels);
    if (played_.size() != size) played_ = playInto(doc_, layout_, size, kMaxPlayMilliseconds);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size != shown.toSize());
    painter.drawImage(target, played_);
    painter.restore();
  }
  QImage image(QSizeF size, qint64 maxPixels, int maxMilliseconds) const {
    return playInto(doc_, layout_, fitPixels(size, maxPixels), maxMilliseconds);
  }

 private:
  wmf::Document doc_;
  wmf::Layout layout_;
  mutable QImage played_;
};

std::shared_ptr<MetafileContent> metafileContent(const QByteArray& bytes) {
  auto doc = wmf::parse(bytes);
  if (!doc) return nullptr;
  const auto layout = wmf::layoutOf(*doc);
  if (!layout) return nullptr;
  return std::make_shared<MetafileContent>(std::move(*doc), *layout);
}

}  // namespace

Picture metafilePicture(const QByteArray& bytes) {
  return Picture(metafileContent(bytes), picMetafile);
}

QImage metafileImage(const QByteArray& bytes, QSizeF size, qint64 maxPixels, int maxMilliseconds) {
  const auto content = metafileContent(bytes);
  if (!content || size.isEmpty()) return QImage();
  return content->image(size, maxPixels, maxMilliseconds);
}

}  // namespace gdi
