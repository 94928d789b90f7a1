/*
 * Lets the source draw itself through a scaling transform, clipped to both rectangles, with the
 * painter's state restored afterwards.
 */
#include "platform/gdi/stretchblt.h"

#include <QTransform>

namespace gdi {

bool StretchBlt(QPainter& dest, int x, int y, int width, int height, const DrawSource& source,
                int srcX, int srcY, int srcWidth, int srcHeight, uint32_t rop) {
  if (rop != SRCCOPY) return false;
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0 || !source) return true;
  dest.save();
  // Set before the transform, so it is in the caller's coordinates.
  dest.setClipRect(QRect(x, y, width, height).normalized(), Qt::IntersectClip);
  dest.setRenderHint(QPainter::SmoothPixmapTransform, false);
  dest.setRenderHint(QPainter::Antialiasing, false);
  QTransform t;
  t.translate(x, y);
  // With x 10, width 200, srcX 5 and srcWidth 100, source column 25 lands on (25 - 5) * 2 + 10 =
  // 50.
  t.scale(double(width) / srcWidth, double(height) / srcHeight);
  t.translate(-srcX, -srcY);
  dest.setTransform(t, true);
  // Only the source rectangle is copied.
  dest.setClipRect(QRect(srcX, srcY, srcWidth, srcHeight).normalized(), Qt::IntersectClip);
  source(dest);
  dest.restore();
  return true;
}

}  // namespace gdi
