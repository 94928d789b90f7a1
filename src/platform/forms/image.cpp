#include "platform/forms/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace forms {

namespace {

// The control's widget paints through its control; it has no background of its own.
class ImageSurface : public QWidget {
 public:
  explicit ImageSurface(Image* image) : image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    image_->render(painter);
  }

 private:
  Image* image_;
};

}  // namespace

void Image::create(Container& parent, double left, double top, double width, double height,
                   bool visible) {
  attach(parent, new ImageSurface(this), left, top, width, height, visible);
}

void Image::setPicture(const gdi::Picture& picture) {
  picture_ = picture;
  if (!stretch_) fitToPicture();
  Refresh();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  if (!on) fitToPicture();
  Refresh();
}

void Image::fitToPicture() {
  // No picture leaves the size as it is, as the control does.
  if (picture_.isNull() || !container()) return;
  const QSize px = picture_.pixelSize();
  Control::setWidth(px.width() / container()->pixelsPerUnitX());
  Control::setHeight(px.height() / container()->pixelsPerUnitY());
}

void Image::render(QPainter& painter) const {
  if (picture_.isNull() || !widget_) return;
  // A plain copy of the source pixels: scaling samples the picture directly, unsmoothed, so
  // a large picture costs only the pixels shown.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QSizeF size = stretch_ ? QSizeF(widget_->size()) : QSizeF(picture_.pixelSize());
  picture_.paint(painter, QRectF(QPointF(0, 0), size));
}

bool Image::filterEvent(QObject* watched, QEvent* event) {
  const bool handled = Control::filterEvent(watched, event);
  if (watched == widget_ && event->type() == QEvent::MouseButtonRelease && Click &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Click();
  return handled;
}

}  // namespace forms
