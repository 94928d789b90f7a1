// Lines, polygons and the closed shapes, drawn with the selected pen and brush.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

// Turns the parameters of line and shape records into painter geometry and draws it. A handler
// reads its words, maps them through the current mapping and has the result checked against the
// coordinate limit. preparePen or prepareBrush then loads the painter from dc_ just before
// drawing. Closed shapes meet in drawShape, while open lines and arcs use preparePen alone and are
// not filled.
enum Rop2 { r2Black = 1, r2NotCopyPen = 4, r2Nop = 11, r2CopyPen = 13, r2White = 16 };
enum ArcKind { kindArc, kindPie, kindChord };

// The binary raster operations, in their numeric order from 1.
QPainter::CompositionMode rop2Mode(int rop2) {
  using M = QPainter::CompositionMode;
  static const M kModes[] = {
      M::RasterOp_ClearDestination,        M::RasterOp_NotSourceAndNotDestination,
      M::RasterOp_NotSourceAndDestination, M::RasterOp_NotSource,
      M::RasterOp_SourceAndNotDestination, M::RasterOp_NotDestination,
      M::RasterOp_SourceXorDestination,    M::RasterOp_NotSourceOrNotDestination,
      M::RasterOp_SourceAndDestination,    M::RasterOp_NotSourceXorDestination,
      M::CompositionMode_DestinationOver,  M::RasterOp_NotSourceOrDestination,
      M::CompositionMode_SourceOver,       M::RasterOp_SourceOrNotDestination,
      M::RasterOp_SourceOrDestination,     M::RasterOp_SetDestination,
  };
  // The clamp keeps the index inside the 16 entries: 13 picks SourceOver at index 12, and a stray
  // 0 or 40 picks the first or last entry.
  return kModes[std::clamp(rop2, 1, 16) - 1];
}

// Where the device has no raster operations, the plain ones are drawn as colours.
QColor ropColour(const QColor& c, int rop2) {
  switch (rop2) {
    case r2Black: return Qt::black;
    case r2White: return Qt::white;
    case r2NotCopyPen: return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
    default: return c;
  }
}

}  // namespace

void Player::setRop(int rop2) {
  const bool plain = rop2 == r2CopyPen || !rasterOps_;
  p_.setCompositionMode(plain ? QPainter::CompositionMode_SourceOver : rop2Mode(rop2));
  // Raster operations act on whole pixels; blended edges would break them.
  p_.setRenderHint(QPainter::Antialiasing, plain);
}

bool Player::preparePen() {
  if (dc_.rop2 == r2Nop) return false;
  QPen pen = qtPen();
  if (pen.style() == Qt::NoPen) return false;
  if (!rasterOps_) pen.setColor(ropColour(pen.color(), dc_.rop2));
  setRop(dc_.rop2);
  p_.setPen(pen);
  // An arc is drawn with drawPath, which would fill the open path if a brush from an earlier shape
  // were still set.
  p_.setBrush(Qt::NoBrush);
  p_.setBackgroundMode(dc_.bkMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
  p_.setBackground(dc_.bkColour);
  return true;
}

bool Player::prepareBrush() {
  if (dc_.rop2 == r2Nop) return false;
  QPen pen = qtPen();
  QBrush brush = qtBrush();
  // One of the two is enough: a null pen still leaves a fill to draw, and a null brush an outline.
  if (pen.style() == Qt::NoPen && brush.style() == Qt::NoBrush) return false;
  if (!rasterOps_) {
    pen.setColor(ropColour(pen.color(), dc_.rop2));
    if (brush.style() != Qt::TexturePattern) brush.setColor(ropColour(brush.color(), dc_.rop2));
  }
  setRop(dc_.rop2);
  p_.setPen(pen);
  p_.setBrush(brush);
  p_.setBackgroundMode(dc_.bkMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
  p_.setBackground(dc_.bkColour);
  return true;
}

void Player::drawShape(const QPainterPath& path) {
  // The control points enclose every curve of the path, so this test covers the whole shape. It
  // comes first, so a rejected shape leaves the painter's settings alone.
  if (!withinLimits(path.controlPointRect()) || !prepareBrush()) return;
  p_.drawPath(path);
}

namespace {

// `count` points from a word offset, as many as the record holds.
QPolygonF readPoints(const Params& p, int firstWord, int count, const QTransform& map) {
  // The count in the record is only an upper limit: with 7 words and firstWord 1, at most 3 points
  // are read even if it says 100. The inner max keeps the clamp's range valid when firstWord lies
  // past the end.
  count = std::clamp(count, 0, std::max(0, (p.wordCount() - firstWord) / 2));
  QPolygonF points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    points.append(map.map(QPointF(p.s16(firstWord + 2 * i), p.s16(firstWord + 2 * i + 1))));
  }
  return points;
}

}  // namespace

void Player::moveTo(const Params& p) {
  // Coordinates come y first. The position stays in logical units, so a later mapping change also
  // moves the start of the next line.
  if (p.has(2)) dc_.position = QPoint(p.s16(1), p.s16(0));
}

void Player::lineTo(const Params& p) {
  if (!p.has(2)) return;
  const QPoint to(p.s16(1), p.s16(0));
  const QLineF line(pt(dc_.position.x(), dc_.position.y()), pt(to.x(), to.y()));
  // Updated even if nothing gets drawn, so that after a null pen or an out-of-limits line the next
  // one still starts at the right place.
  dc_.position = to;
  if (withinLimits(QRectF(line.p1(), line.p2()).normalized()) && preparePen()) p_.drawLine(line);
}

void Player::polyline(const Params& p) {
  const QPolygonF points = readPoints(p, 1, p.s16(0), map());
  if (points.size() < 2 || !withinLimits(points.boundingRect()) || !preparePen()) return;
  p_.drawPolyline(points);
}

void Player::polygon(const Params& p) {
  const QPolygonF points = readPoints(p, 1, p.s16(0), map());
  if (points.size() < 2) return;
  QPainterPath path;
  path.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
  path.addPolygon(points);
  path.closeSubpath();
  drawShape(path);
}

void Player::polyPolygon(const Params& p) {
  const int polygons = p.u16(0);
  if (polygons == 0 || !p.has(1 + polygons)) return;
  QPainterPath path;
  path.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
  // Points follow the polygon count and the list of point counts: with two polygons of 4 and 3
  // points, they start at words 3 and 11.
  int word = 1 + polygons;
  for (int i = 0; i < polygons && word < p.wordCount(); ++i) {
    const QPolygonF points = readPoints(p, word, p.u16(1 + i), map());
    word += 2 * int(points.size());
    // Skipped only after `word` has moved on, so the next polygon still reads its own points. All
    // polygons share one path, which lets the fill rule cut holes where they overlap.
    if (points.size() < 2) continue;
    path.addPolygon(points);
    path.closeSubpath();
  }
  if (!path.isEmpty()) drawShape(path);
}

void Player::rectangle(const Params& p) {
  if (!p.has(4)) return;
  QPainterPath path;
  path.addRect(rect(p.s16(3), p.s16(2), p.s16(1), p.s16(0)));
  drawShape(path);
}

void Player::roundRect(const Params& p) {
  if (!p.has(6)) return;
  const QRectF r = rect(p.s16(5), p.s16(4), p.s16(3), p.s16(2));
  // The record gives the full width and height of the corner ellipse, hence the halving. A width
  // of 20 at scale 2 gives radius 20, cut to 15 in a box 30 wide.
  const double rx = std::min(std::abs(p.s16(1)) * scaleX() / 2, r.width() / 2);
  const double ry = std::min(std::abs(p.s16(0)) * scaleY() / 2, r.height() / 2);
  QPainterPath path;
  path.addRoundedRect(r, rx, ry);
  drawShape(path);
}

void Player::ellipse(const Params& p) {
  if (!p.has(4)) return;
  QPainterPath path;
  path.addEllipse(rect(p.s16(3), p.s16(2), p.s16(1), p.s16(0)));
  drawShape(path);
}

void Player::arc(const Params& p) { arcShape(p, kindArc); }
void Player::pie(const Params& p) { arcShape(p, kindPie); }
void Player::chord(const Params& p) { arcShape(p, kindChord); }

// The arc runs counter-clockwise on the device from the radial through the start point to
// the radial through the end point; the same radial twice gives the whole ellipse.
void Player::arcShape(const Params& p, int kind) {
  if (!p.has(8)) return;
  const QRectF box = rect(p.s16(7), p.s16(6), p.s16(5), p.s16(4));
  // Empty boxes must go before angleOf divides by the radii. The limit is tested here because a
  // plain arc does not pass through drawShape.
  if (box.width() <= 0 || box.height() <= 0 || !withinLimits(box)) return;
  const QPointF c = box.center();
  const double rx = box.width() / 2, ry = box.height() / 2;
  const auto angleOf = [&](QPointF q) {
    // Dividing by the radii gives the angle on the unit circle, as arcTo expects: with radii 100
    // and 50, the offset (100, -50) is 45 degrees. The y is negated because device y grows
    // downwards.
    return std::atan2(-(q.y() - c.y()) / ry, (q.x() - c.x()) / rx) * 180 / std::numbers::pi;
  };
  const double start = angleOf(pt(p.s16(3), p.s16(2)));
  double sweep = std::fmod(angleOf(pt(p.s16(1), p.s16(0))) - start, 360.0);
  // Makes the sweep positive, thus counter-clockwise: from 90 to 0 degrees, -90 becomes 270. Equal
  // angles give 0, which becomes the full 360.
  if (sweep <= 0) sweep += 360;
  QPainterPath path;
  if (kind == kindPie) {
    // Starting at the centre makes arcTo add the first radius, and closing the path adds the
    // second.
    path.moveTo(c);
    path.arcTo(box, start, sweep);
    path.closeSubpath();
  } else {
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    if (kind == kindChord) path.closeSubpath();
  }
  if (kind != kindArc) {
    drawShape(path);
  } else if (preparePen()) {
    p_.drawPath(path);
  }
}

void Player::setPixel(const Params& p) {
  if (!p.has(4)) return;
  QRectF cell = rect(p.s16(3), p.s16(2), p.s16(3) + 1, p.s16(2) + 1);
  // When the mapping shrinks the picture, one logical unit can be less than a pixel; the cell then
  // grows to 1 by 1 so that the dot does not fade away.
  cell.setSize(cell.size().expandedTo(QSizeF(1, 1)));
  if (!withinLimits(cell)) return;
  // An earlier record may have left a raster operation set on the painter, and fillRect would
  // apply it.
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.fillRect(cell, colourRef(p.u32(0)));
}

}  // namespace gdi::wmf
