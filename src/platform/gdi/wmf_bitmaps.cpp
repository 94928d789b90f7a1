// The device-independent bitmap records and the pattern operations on the destination.
#include <algorithm>

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

// The ternary raster operation: the result for each pattern, source and destination bit.
int ternary(uint32_t rop) { return int((rop >> 16) & 0xFF); }
bool usesSource(int t) { return ((t >> 2) & 0x33) != (t & 0x33); }

enum Ternary {
  tBlackness = 0x00,
  tNotSrcErase = 0x11,
  tNotSrcCopy = 0x33,
  tSrcErase = 0x44,
  tDstInvert = 0x55,
  tPatInvert = 0x5A,
  tSrcInvert = 0x66,
  tSrcAnd = 0x88,
  tDest = 0xAA,
  tMergePaint = 0xBB,
  tSrcPaint = 0xEE,
  tWhiteness = 0xFF,
};

QPainter::CompositionMode blitMode(int t) {
  using M = QPainter::CompositionMode;
  switch (t) {
    case tSrcAnd: return M::RasterOp_SourceAndDestination;
    case tSrcPaint: return M::RasterOp_SourceOrDestination;
    case tSrcInvert: return M::RasterOp_SourceXorDestination;
    case tSrcErase: return M::RasterOp_SourceAndNotDestination;
    case tNotSrcCopy: return M::RasterOp_NotSource;
    case tNotSrcErase: return M::RasterOp_NotSourceAndNotDestination;
    case tMergePaint: return M::RasterOp_NotSourceOrDestination;
    default: return M::CompositionMode_SourceOver;  // copies, and the rest as copies
  }
}

QImage packedDib(const Params& p, int offset) {
  const int size = p.byteCount() - offset;
  return decodePackedDib(p.bytes(offset, size), size);
}

// Source rows of the stretch record count from the bottom of a bottom-up bitmap.
bool bottomUp(const Params& p, int offset) {
  const unsigned char* h = p.bytes(offset, 12);
  return h && (readLe32(h) == 12 || readLeS32(h + 8) > 0);
}

}  // namespace

void Player::dibBitBlt(const Params& p) {
  if (p.byteCount() == 18) {  // no bitmap: an operation on the destination only
    fillByRop(rect(p.s16(8), p.s16(7), p.s16(8) + p.s16(6), p.s16(7) + p.s16(5)), p.u32(0));
    return;
  }
  if (!p.has(8)) return;
  const int w = p.s16(5), h = p.s16(4);
  blit(packedDib(p, 16), QRect(p.s16(3), p.s16(2), w, h),
       QRectF(QPointF(p.s16(7), p.s16(6)), QSizeF(w, h)), p.u32(0));
}

void Player::dibStretchBlt(const Params& p) {
  if (p.byteCount() == 22) {
    fillByRop(rect(p.s16(10), p.s16(9), p.s16(10) + p.s16(8), p.s16(9) + p.s16(7)), p.u32(0));
    return;
  }
  if (!p.has(10)) return;
  blit(packedDib(p, 20), QRect(p.s16(5), p.s16(4), p.s16(3), p.s16(2)),
       QRectF(QPointF(p.s16(9), p.s16(8)), QSizeF(p.s16(7), p.s16(6))), p.u32(0));
}

void Player::stretchDib(const Params& p) {
  if (!p.has(11) || p.u16(2) != 0) return;  // colours as palette indices are not drawn
  const QImage image = packedDib(p, 22);
  const int srcH = p.s16(3);
  int top = p.s16(5);
  if (bottomUp(p, 22)) top = image.height() - top - srcH;
  blit(image, QRect(p.s16(6), top, p.s16(4), srcH),
       QRectF(QPointF(p.s16(10), p.s16(9)), QSizeF(p.s16(8), p.s16(7))), p.u32(0));
}

void Player::patBlt(const Params& p) {
  if (!p.has(6)) return;
  fillByRop(rect(p.s16(5), p.s16(4), p.s16(5) + p.s16(3), p.s16(4) + p.s16(2)), p.u32(0));
}

// Copies `source` (pixels, top-down, any signs) of the bitmap onto the logical rectangle
// `dest`; opposite signs of the two mirror the picture.
void Player::blit(const QImage& image, QRect source, const QRectF& dest, uint32_t rop) {
  if (!usesSource(ternary(rop))) {
    fillByRop(rect(int(dest.left()), int(dest.top()), int(dest.right()), int(dest.bottom())), rop);
    return;
  }
  if (image.isNull() || source.width() == 0 || source.height() == 0) return;
  QPointF a = pt(int(dest.left()), int(dest.top()));
  QPointF b = pt(int(dest.right()), int(dest.bottom()));
  bool flipH = (b.x() < a.x()) != (source.width() < 0);
  bool flipV = (b.y() < a.y()) != (source.height() < 0);
  const QRect src = source.normalized();
  const QRect part = src.intersected(image.rect());
  const QRectF target = QRectF(a, b).normalized();
  if (part.isEmpty() || target.isEmpty() || !withinLimits(target)) return;
  // The part of the destination that the part of the source inside the bitmap covers.
  const double fx = target.width() / src.width(), fy = target.height() / src.height();
  const double left = flipH ? target.right() - (part.right() + 1 - src.left()) * fx
                            : target.left() + (part.left() - src.left()) * fx;
  const double top = flipV ? target.bottom() - (part.bottom() + 1 - src.top()) * fy
                           : target.top() + (part.top() - src.top()) * fy;
  const QRectF drawn(left, top, part.width() * fx, part.height() * fy);
  QImage piece = image.copy(part);
  if (flipH || flipV) piece = piece.mirrored(flipH, flipV);
  const int t = ternary(rop);
  if (!rasterOps_ && t == tNotSrcCopy) piece.invertPixels();
  p_.setCompositionMode(rasterOps_ ? blitMode(t) : QPainter::CompositionMode_SourceOver);
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::SmoothPixmapTransform, dc_.stretchMode == 4);
  p_.drawImage(drawn, piece);
}

// The operations that use no source: black, white, the brush, or inverting the destination.
void Player::fillByRop(const QRectF& dest, uint32_t rop) {
  const int t = ternary(rop);
  if (t == tDest || dest.isEmpty() || !withinLimits(dest)) return;
  using M = QPainter::CompositionMode;
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setCompositionMode(M::CompositionMode_SourceOver);
  if (t == tBlackness || t == tWhiteness) {
    p_.fillRect(dest, t == tBlackness ? Qt::black : Qt::white);
  } else if (t == tDstInvert || t == tPatInvert) {
    if (!rasterOps_) return;
    p_.setCompositionMode(t == tDstInvert ? M::RasterOp_NotDestination
                                          : M::RasterOp_SourceXorDestination);
    p_.fillRect(dest, qtBrush());
  } else {
    p_.fillRect(dest, qtBrush());
  }
}

}  // namespace gdi::wmf
