#pragma once
// Draws a picture as a picture box shows it, into a small image.
#include <QImage>
#include <QPainter>

#include "platform/gdi/picture.h"

namespace fuzzing {

inline void paintSmall(const gdi::Picture& picture) {
  if (picture.isNull()) return;
  QImage target(64, 64, QImage::Format_RGB32);
  target.fill(Qt::white);
  QPainter painter(&target);
  picture.paint(painter, QRectF(0, 0, 64, 64));
}

}  // namespace fuzzing
