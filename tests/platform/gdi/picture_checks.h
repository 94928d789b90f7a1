#pragma once
// Pixel checks shared by the picture tests.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>

#include "platform/gdi/picture.h"

namespace testwmf {

inline bool near(QRgb pixel, QColor expected, int tolerance = 8) {
  return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
         std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

inline bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

// Dark pixels inside `area`.
inline int darkPixels(const QImage& image, QRect area) {
  int n = 0;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += isDark(image.pixel(x, y));
  }
  return n;
}

// The smallest rectangle holding every dark pixel; empty when there is none.
inline QRect darkBounds(const QImage& image) {
  QRect r;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isDark(image.pixel(x, y))) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

// The picture painted onto a white image of the given size.
inline QImage paintPicture(const gdi::Picture& picture, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return image;
}

}  // namespace testwmf
