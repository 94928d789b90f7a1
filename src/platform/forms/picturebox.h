#pragma once
// A picture box: a background colour, a picture drawn at its top left (the box sizes
// itself to it with AutoSize), text printed at CurrentX/CurrentY, and it can hold controls.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/forms/control.h"
#include "platform/gdi/picture.h"

namespace forms {

enum ScaleMode : int { vbTwips = 1, vbPixels = 3 };

class PictureBox : public Control, public Container {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  const gdi::Picture& Picture() const { return picture_; }
  void setPicture(const gdi::Picture& picture);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode);
  double ScaleWidth() const;
  double ScaleHeight() const;
  void setBorderStyle(int style);  // 0 none, 1 fixed single
  // Clears printed text and drawing (not the picture).
  void Cls();
  // The box's persistent drawing: what is drawn on it stays until Cls, also when the box is
  // covered or resized (a newly uncovered area shows the background). The painter's origin
  // is the box's top-left pixel; call Refresh afterwards to show the drawing.
  QPainter drawingPainter();
  double CurrentX = 0, CurrentY = 0;
  // Prints a line of text at CurrentX/CurrentY in the box's font and fore colour.
  void Print(const QString& text);
  void setForeColor(const QColor& c) { foreColor_ = c; }
  void setPrintFont(const QFont& font) { printFont_ = font; }

  QWidget* containerWidget() override { return widget(); }
  double pixelsPerUnitX() const override;
  double pixelsPerUnitY() const override;

  // Draws the box's content (background, picture, printed text) as it would show.
  void render(class QPainter& painter) const;
  // The box's content as an image of its size in pixels.
  QImage snapshot() const;

  // StretchBlt between boxes: the source box's inside as it shows (background, picture,
  // drawing, text) onto this box's persistent drawing, then shown. Pixel coordinates.
  bool StretchBltFrom(int x, int y, int width, int height, const PictureBox& source, int srcX,
                      int srcY, int srcWidth, int srcHeight, uint32_t rop);

  std::function<void()> Click, Paint;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  void fitToPicture();
  struct PrintedText {
    QPointF at;
    QString text;
    QFont font;
    QColor color;
  };
  gdi::Picture picture_;
  bool autoSize_ = false;
  int scaleMode_ = vbTwips;
  int borderStyle_ = 1;
  QColor foreColor_ = Qt::black;
  QFont printFont_;
  std::vector<PrintedText> printed_;
  QImage drawing_;
};

}  // namespace forms
