/*
 * Paints a box from stored state, back to front: background colour, picture, persistent drawing,
 * printed text. Print, Cls, setPicture and StretchBltFrom change that state and then call Refresh.
 * render() redraws everything from it, and serves the widget's paint event, snapshot() and the
 * source side of StretchBltFrom alike, so all three see the same content.
 */
#include "platform/forms/picturebox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/screen.h"
#include "platform/gdi/stretchblt.h"

namespace forms {

namespace {

// The box's widget paints through its control.
class PictureSurface : public QFrame {
 public:
  explicit PictureSurface(PictureBox* box) : box_(box) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter painter(this);
    box_->render(painter);
  }

 private:
  // Not owned; the box must outlive every paint event of this widget.
  PictureBox* box_;
};

}  // namespace

void PictureBox::create(Container& parent, double left, double top, double width, double height,
                        bool visible) {
  auto* surface = new PictureSurface(this);
  surface->setFrameShape(QFrame::NoFrame);
  attach(parent, surface, left, top, width, height, visible);
  setBackColor(QColor(0xF0, 0xF0, 0xF0));
}

// At 15 twips per pixel a unit is 1/15 pixel, so 300 twips become 20 pixels.
double PictureBox::pixelsPerUnitX() const {
  return scaleMode_ == vbPixels ? 1.0 : 1.0 / Screen::TwipsPerPixelX();
}
double PictureBox::pixelsPerUnitY() const {
  return scaleMode_ == vbPixels ? 1.0 : 1.0 / Screen::TwipsPerPixelY();
}

double PictureBox::ScaleWidth() const { return widget_ ? widget_->width() / pixelsPerUnitX() : 0; }
double PictureBox::ScaleHeight() const {
  return widget_ ? widget_->height() / pixelsPerUnitY() : 0;
}

// Any mode but pixels becomes twips, so the conversions have just two cases to handle.
void PictureBox::setScaleMode(int mode) { scaleMode_ = mode == vbPixels ? vbPixels : vbTwips; }

void PictureBox::setBorderStyle(int style) {
  borderStyle_ = style;
  if (auto* f = qobject_cast<QFrame*>(widget_.data()))
    f->setFrameShape(style ? QFrame::Panel : QFrame::NoFrame);
}

void PictureBox::setPicture(const gdi::Picture& picture) {
  picture_ = picture;
  if (autoSize_) fitToPicture();
  Refresh();
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) fitToPicture();
}

// Width and height are set in the container's units, whatever the box's own scale mode: 100 pixels
// at 15 twips per pixel give 1500. Without a picture or a container the size stays as it is.
void PictureBox::fitToPicture() {
  if (picture_.isNull() || !container()) return;
  const QSize px = picture_.pixelSize();
  Control::setWidth(px.width() / container()->pixelsPerUnitX());
  Control::setHeight(px.height() / container()->pixelsPerUnitY());
}

void PictureBox::Cls() {
  printed_.clear();
  drawing_ = QImage();
  CurrentX = 0;
  CurrentY = 0;
  Refresh();
}

void PictureBox::Print(const QString& text) {
  const QPointF at(CurrentX * pixelsPerUnitX(), CurrentY * pixelsPerUnitY());
  // Position, font and colour are fixed here, in pixels, so a later change of scale mode, font or
  // colour leaves lines already printed as they were.
  printed_.push_back({at, text, printFont_, foreColor_});
  const QFontMetrics metrics(printFont_);
  CurrentX = 0;
  // The line height goes back from pixels to units: 16 pixels at 15 twips per pixel move CurrentY
  // down by 240.
  CurrentY += metrics.height() / pixelsPerUnitY();
  Refresh();
}

void PictureBox::render(QPainter& painter) const {
  if (!widget_) return;
  painter.fillRect(QRect(QPoint(0, 0), widget_->size()), BackColor());
  if (!picture_.isNull())
    picture_.paint(painter, QRectF(QPointF(0, 0), QSizeF(picture_.pixelSize())));
  if (!drawing_.isNull()) painter.drawImage(QPoint(0, 0), drawing_);
  for (const PrintedText& p : printed_) {
    painter.setFont(p.font);
    painter.setPen(p.color);
    // drawText places the baseline, while the stored point is the top of the line, hence the added
    // ascent.
    painter.drawText(p.at + QPointF(0, QFontMetrics(p.font).ascent()), p.text);
  }
}

QPainter PictureBox::drawingPainter() {
  // Takes the larger of box and drawing in each direction, so shrinking the box loses nothing: a
  // 200x100 drawing in a 150x120 box grows to 200x120.
  const QSize need = widget_ ? widget_->size().expandedTo(drawing_.size()) : drawing_.size();
  if (drawing_.size() != need && !need.isEmpty()) {
    // The drawing grows with the box and keeps what it holds at the top left.
    QImage grown(need, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
      QPainter copy(&grown);
      copy.drawImage(QPoint(0, 0), drawing_);
    }
    drawing_ = std::move(grown);
  }
  // A QPainter can be neither copied nor moved, so it has to be built in the return statement
  // itself.
  return QPainter(&drawing_);
}

bool PictureBox::StretchBltFrom(int x, int y, int width, int height, const PictureBox& source,
                                int srcX, int srcY, int srcWidth, int srcHeight, uint32_t rop) {
  // The inner block ends the painter before Refresh, because render() reads the image it paints
  // on.
  bool done = false;
  {
    QPainter painter = drawingPainter();
    // With no area and no earlier drawing the image is still null, and a painter cannot start on
    // it.
    if (!painter.isActive()) return false;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    done = gdi::StretchBlt(
        painter, x, y, width, height, [&](QPainter& p) { source.render(p); }, srcX, srcY, srcWidth,
        srcHeight, rop);
  }
  Refresh();
  return done;
}

QImage PictureBox::snapshot() const {
  if (!widget_) return QImage();
  QImage image(widget_->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  render(painter);
  return image;
}

bool PictureBox::filterEvent(QObject* watched, QEvent* event) {
  if (watched == widget_ && event->type() == QEvent::MouseButtonRelease && Click) {
    // Control handles the release before Click runs, and its answer is returned whatever Click
    // does.
    const bool handled = Control::filterEvent(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Click();
    return handled;
  }
  return Control::filterEvent(watched, event);
}

}  // namespace forms
