/*
 * Gives pictures their size, drawing and image form by handing the work to a shared content
 * object. Equality compares that pointer, so two pictures made separately from one image differ.
 */
#include "platform/gdi/picture.h"

#include <QPainter>

namespace gdi {

namespace {

class BitmapContent : public PictureContent {
 public:
  explicit BitmapContent(QImage image) : image_(std::move(image)) {}
  QSize pixelSize() const override { return image_.size(); }
  void paint(QPainter& painter, const QRectF& target) const override {
    painter.drawImage(target, image_);
  }
  const QImage* bitmap() const override { return &image_; }

 private:
  QImage image_;
};

// HIMETRIC per pixel at 96 pixels per inch.
constexpr double kHimetricPerPixel = 2540.0 / 96.0;

}  // namespace

// content_ is declared before type_ and so is filled first; type_ tests the member because the
// parameter has been moved from. Null content turns the type into picNone.
Picture::Picture(std::shared_ptr<const PictureContent> content, PictureType type)
    : content_(std::move(content)), type_(content_ ? type : picNone) {}

Picture Picture::fromImage(const QImage& image, PictureType type) {
  if (image.isNull()) return Picture();
  return Picture(std::make_shared<BitmapContent>(image), type);
}

// An image 96 pixels wide reports 96 * 26.458 = 2540, one inch.
double Picture::Width() const { return pixelSize().width() * kHimetricPerPixel; }
double Picture::Height() const { return pixelSize().height() * kHimetricPerPixel; }

void Picture::paint(QPainter& painter, const QRectF& target) const {
  if (content_) content_->paint(painter, target);
}

QImage Picture::toImage() const {
  if (!content_) return QImage();
  if (const QImage* b = content_->bitmap()) return *b;
  QImage out(content_->pixelSize(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and white then shows wherever the content draws nothing.
  out.fill(Qt::white);
  QPainter painter(&out);
  content_->paint(painter, QRectF(QPointF(0, 0), QSizeF(out.size())));
  return out;
}

}  // namespace gdi
