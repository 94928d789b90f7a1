/*
 * Plays the records of a parsed metafile onto a painter and works out beforehand which area they
 * cover. layoutOf() picks the frame, the rectangle of units the picture shows, from the header,
 * the first window records or a trial run; play() then builds a Player that maps this frame onto
 * the target. Records go through a handler table. The mapping records change dc_, from which map()
 * rebuilds the logical-to-target matrix on demand. The painter's state is saved on construction
 * and restored on destruction, so the painter must outlive the Player.
 */
#include "platform/gdi/wmf_player.h"

#include <QDeadlineTimer>
#include <QPaintEngine>
#include <QPicture>
#include <algorithm>
#include <cmath>

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

// Metafile units per inch of the fixed mapping modes.
int modeUnitsPerInch(int mode) {
  switch (mode) {
    case mmLoMetric: return 254;
    case mmHiMetric: return 2540;
    case mmLoEnglish: return 100;
    case mmHiEnglish: return 1000;
    case mmTwips: return 1440;
    default: return 0;
  }
}

// Logical units to the frame's units, as the device context's mapping mode, window and
// viewport say.
QTransform logicalToFrame(const DcState& dc, int unitsPerInch) {
  double sx = 1, sy = 1;
  if (const int modeUnits = modeUnitsPerInch(dc.mapMode)) {
    sx = double(unitsPerInch) / modeUnits;
    sy = -sx;  // the metric and English modes count y upwards
  } else if (dc.mapMode != mmText) {
    // The window extent is a divisor, which is why setExtent() and scaleExtent() refuse zeros.
    sx = double(dc.viewportExt.width()) / dc.windowExt.width();
    sy = double(dc.viewportExt.height()) / dc.windowExt.height();
    if (dc.mapMode == mmIsotropic) {
      // Both axes take the smaller scale but keep their own sign: a 200 x 100 viewport over a 100
      // x 100 window gives 2 and 1, so 1 is used for both.
      const double m = std::min(std::abs(sx), std::abs(sy));
      sx = std::copysign(m, sx);
      sy = std::copysign(m, sy);
    }
  }
  // The offsets make the window origin land exactly on the viewport origin.
  return QTransform(sx, 0, 0, sy, dc.viewportOrg.x() - dc.windowOrg.x() * sx,
                    dc.viewportOrg.y() - dc.windowOrg.y() * sy);
}

// Scales a natural size down to the side and pixel limits, keeping its proportions.
QSize fitSize(double w, double h, int maxSide) {
  double f = 1;
  if (std::max(w, h) > maxSide) f = maxSide / std::max(w, h);
  const double area = w * f * h * f;
  // The factor applies to both sides, hence the root: an area four times over the limit halves
  // each side.
  if (area > double(kMaxPicturePixels)) f *= std::sqrt(double(kMaxPicturePixels) / area);
  return QSize(std::max(1, int(std::lround(w * f))), std::max(1, int(std::lround(h * f))));
}

QSize naturalSize(QSize extent, int unitsPerInch, int maxSide) {
  // 1440 units at 1440 per inch become 96 pixels. Extents can be negative, so only their magnitude
  // counts.
  return fitSize(std::abs(extent.width()) * 96.0 / unitsPerInch,
                 std::abs(extent.height()) * 96.0 / unitsPerInch, maxSide);
}

// The first window origin and extent the records set.
std::optional<std::pair<QPoint, QSize>> firstWindow(const Document& doc) {
  // Origin and extent are looked for independently, so they may come in either order. A missing
  // origin counts as (0, 0), while a missing extent means there is no window at all.
  std::optional<QPoint> org;
  std::optional<QSize> ext;
  for (const Record& r : doc.records) {
    const Params p = doc.params(r);
    if (!p.has(2)) continue;
    if (r.function == fnSetWindowOrg && !org) org = QPoint(p.s16(1), p.s16(0));
    if (r.function == fnSetWindowExt && !ext && p.s16(0) != 0 && p.s16(1) != 0) {
      ext = QSize(p.s16(1), p.s16(0));
    }
    if (org && ext) break;
  }
  if (!ext) return std::nullopt;
  return std::make_pair(org.value_or(QPoint()), *ext);
}

// The area the drawing covers, with logical units taken as the frame's.
QRect drawnBounds(const Document& doc, int unitsPerInch) {
  // A 1 x 1 extent played onto a 1 x 1 target makes the frame-to-target step an identity, so the
  // recorded bounds come out in frame units. Clipping is off, or everything outside that single
  // unit would be lost.
  Layout probe;
  probe.origin = QPoint(0, 0);
  probe.extent = QSize(1, 1);
  probe.frameIsWindow = false;
  probe.unitsPerInch = unitsPerInch;
  QPicture picture;
  {
    // The inner scope ends the painter before the bounds are read, since QPicture completes its
    // recording only then.
    QPainter painter(&picture);
    Player(doc, probe, painter, QRectF(0, 0, 1, 1), false).run(kMaxPlayMilliseconds);
  }
  return picture.boundingRect();
}

// The widest pen Qt accepts. Drawing with a pen many times wider than the target only costs
// time (a damaged file's pen can be millions of pixels wide), so pens are also kept to a few
// times the target's size, which they cover whole long before.
constexpr double kMaxPenWidth = 32767;
constexpr double kPenWidthPerTargetSize = 4;

struct HandlerEntry {
  uint16_t function;
  void (Player::*handler)(const Params&);
};

}  // namespace

// The drawing code asks this before handing mapped rectangles to Qt. Edges exactly on the limit
// pass; an infinite or NaN edge fails.
bool withinLimits(const QRectF& b) {
  return std::isfinite(b.left()) && std::isfinite(b.right()) && std::isfinite(b.top()) &&
         std::isfinite(b.bottom()) && std::abs(b.left()) <= kCoordLimit &&
         std::abs(b.right()) <= kCoordLimit && std::abs(b.top()) <= kCoordLimit &&
         std::abs(b.bottom()) <= kCoordLimit;
}

// Tries the cheapest source first: the placeable header's bounds, then the window records, and
// only then a full trial run. There is no layout when that run draws nothing.
std::optional<Layout> layoutOf(const Document& doc) {
  Layout l;
  l.unitsPerInch = doc.placeable ? (doc.unitsPerInch > 0 ? doc.unitsPerInch : 1440) : 96;
  const QRect& b = doc.bounds;
  if (doc.placeable && b.width() != 0 && b.height() != 0) {
    // Bounds may be stored reversed: left 100 with width -40 gives origin 60 and extent 40.
    l.origin =
        QPoint(std::min(b.left(), b.left() + b.width()), std::min(b.top(), b.top() + b.height()));
    l.extent = QSize(std::abs(b.width()), std::abs(b.height()));
    l.pixelSize = naturalSize(l.extent, l.unitsPerInch, kMaxSide);
    return l;
  }
  const int maxSide = doc.placeable ? kMaxSide : kMaxPlainSide;
  if (const auto window = firstWindow(doc)) {
    l.origin = window->first;
    // The signs are kept here. With origin y 100 and extent -100, y 100 maps to the target's top
    // and y 0 to its bottom, so an upward-counting window is shown upright.
    l.extent = window->second;
  } else {
    const QRect drawn = drawnBounds(doc, l.unitsPerInch);
    if (!drawn.isValid() || drawn.isEmpty()) return std::nullopt;
    l.origin = drawn.topLeft();
    l.extent = drawn.size();
    // The bounds were measured from the default mapping, so the real run must start from it too
    // instead of from a window set to the frame.
    l.frameIsWindow = false;
  }
  l.pixelSize = naturalSize(l.extent, l.unitsPerInch, maxSide);
  return l;
}

void play(const Document& doc, const Layout& layout, QPainter& painter, const QRectF& target,
          int maxMilliseconds) {
  // The constructor divides by both extents, so zeros must be stopped here.
  if (layout.extent.width() == 0 || layout.extent.height() == 0 || target.isEmpty() ||
      !painter.isActive() || !withinLimits(target)) {
    return;
  }
  Player(doc, layout, painter, target, true).run(maxMilliseconds);
}

Player::Player(const Document& doc, const Layout& layout, QPainter& painter, const QRectF& target,
               bool clipToTarget)
    : doc_(doc), layout_(layout), p_(painter) {
  // Read before the painter's clip is changed, so the records can never draw outside what the
  // caller allowed.
  const bool callerClips = p_.hasClipping();
  const QRegion callerClip = callerClips ? p_.clipRegion() : QRegion();
  p_.save();
  rasterOps_ = p_.paintEngine() && p_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  // A 100 x 50 target allows pens up to 4 * 150 = 600 wide. The trial run's 1 x 1 target says
  // nothing about the drawing's size, so only Qt's limit applies there.
  maxPenWidth_ = clipToTarget
                     ? std::clamp(kPenWidthPerTargetSize * (target.width() + target.height()), 1.0,
                                  kMaxPenWidth)
                     : kMaxPenWidth;
  // QTransform products apply from left to right. With origin 100, extent 200 and a target at 10
  // that is 400 wide, x 150 becomes 50, then 100, then 110.
  toTarget_ = QTransform::fromTranslate(-layout.origin.x(), -layout.origin.y()) *
              QTransform::fromScale(target.width() / layout.extent.width(),
                                    target.height() / layout.extent.height()) *
              QTransform::fromTranslate(target.left(), target.top());
  if (layout.frameIsWindow) {
    // Equal window and viewport cancel out, so logical units start as frame units. In a scalable
    // mode, a file that sets only its window is then stretched over the whole frame.
    dc_.windowOrg = dc_.viewportOrg = layout.origin;
    dc_.windowExt = dc_.viewportExt = layout.extent;
  }
  if (clipToTarget) {
    // Rounds outwards, so pixels the target covers only partly are still drawn.
    QRegion region(target.toAlignedRect());
    initialClip_ = callerClips ? region.intersected(callerClip) : region;
    dc_.clip = initialClip_;
  }
  applyClip();
}

Player::~Player() { p_.restore(); }

void Player::run(int maxMilliseconds) {
  // The clock is read once per batch of records; one record draws one shape or bitmap.
  constexpr size_t kBatch = 32;
  const QDeadlineTimer deadline(maxMilliseconds);
  size_t played = 0;
  for (const Record& r : doc_.records) {
    // The clock is read at records 0, 32, 64 and so on, so a run can pass its limit by up to a
    // batch. With a limit of 0 nothing is played.
    if (played++ % kBatch == 0 && deadline.hasExpired()) return;
    if (const Handler h = handlerFor(r.function)) (this->*h)(doc_.params(r));
  }
}

Player::Handler Player::handlerFor(uint16_t function) {
  // A record type without an entry here is skipped silently. Palettes and regions are listed
  // although they draw nothing, because createOther() must take their slot in the object table.
  static const HandlerEntry kTable[] = {
      {fnSetWindowOrg, &Player::setWindowOrg},
      {fnSetWindowExt, &Player::setWindowExt},
      {fnSetViewportOrg, &Player::setViewportOrg},
      {fnSetViewportExt, &Player::setViewportExt},
      {fnOffsetWindowOrg, &Player::offsetWindowOrg},
      {fnOffsetViewportOrg, &Player::offsetViewportOrg},
      {fnScaleWindowExt, &Player::scaleWindowExt},
      {fnScaleViewportExt, &Player::scaleViewportExt},
      {fnSetMapMode, &Player::setMapMode},
      {fnSetBkColor, &Player::setBkColour},
      {fnSetBkMode, &Player::setBkMode},
      {fnSetTextColor, &Player::setTextColour},
      {fnSetTextAlign, &Player::setTextAlign},
      {fnSetPolyFillMode, &Player::setPolyFillMode},
      {fnSetROP2, &Player::setRop2},
      {fnSetStretchBltMode, &Player::setStretchMode},
      {fnSaveDC, &Player::saveDC},
      {fnRestoreDC, &Player::restoreDC},
      {fnIntersectClipRect, &Player::intersectClipRect},
      {fnExcludeClipRect, &Player::excludeClipRect},
      {fnOffsetClipRgn, &Player::offsetClipRgn},
      {fnSelectClipRegion, &Player::selectClipRegion},
      {fnCreatePenIndirect, &Player::createPen},
      {fnCreateBrushIndirect, &Player::createBrush},
      {fnCreatePatternBrush, &Player::createPatternBrush},
      {fnDibCreatePatternBrush, &Player::createDibPatternBrush},
      {fnCreateFontIndirect, &Player::createFont},
      {fnCreatePalette, &Player::createOther},
      {fnCreateRegion, &Player::createOther},
      {fnSelectObject, &Player::selectObject},
      {fnDeleteObject, &Player::deleteObject},
      {fnMoveTo, &Player::moveTo},
      {fnLineTo, &Player::lineTo},
      {fnPolyline, &Player::polyline},
      {fnPolygon, &Player::polygon},
      {fnPolyPolygon, &Player::polyPolygon},
      {fnRectangle, &Player::rectangle},
      {fnRoundRect, &Player::roundRect},
      {fnEllipse, &Player::ellipse},
      {fnArc, &Player::arc},
      {fnPie, &Player::pie},
      {fnChord, &Player::chord},
      {fnSetPixel, &Player::setPixel},
      {fnTextOut, &Player::textOut},
      {fnExtTextOut, &Player::extTextOut},
      {fnDibBitBlt, &Player::dibBitBlt},
      {fnDibStretchBlt, &Player::dibStretchBlt},
      {fnStretchDib, &Player::stretchDib},
      {fnPatBlt, &Player::patBlt},
  };
  for (const HandlerEntry& e : kTable) {
    if (e.function == function) return e.handler;
  }
  return nullptr;  // palettes, regions, escapes and the rest draw nothing here
}

const QTransform& Player::map() {
  // Rebuilding only on use lets a run of mapping records cost one matrix. The font depends on the
  // scale, so it is dropped along with the old matrix.
  if (!mapValid_) {
    map_ = logicalToFrame(dc_, layout_.unitsPerInch) * toTarget_;
    mapValid_ = true;
    fontValid_ = false;
  }
  return map_;
}

QRectF Player::rect(int left, int top, int right, int bottom) {
  // The mapping can flip an axis, so the mapped corners may arrive in reverse order.
  return QRectF(pt(left, top), pt(right, bottom)).normalized();
}

void Player::setWindowOrg(const Params& p) {
  if (!p.has(2)) return;
  // Coordinates are stored y first, so x is parameter 1; the other mapping records do the same.
  dc_.windowOrg = QPoint(p.s16(1), p.s16(0));
  mappingChanged();
}

void Player::setViewportOrg(const Params& p) {
  if (!p.has(2)) return;
  dc_.viewportOrg = QPoint(p.s16(1), p.s16(0));
  mappingChanged();
}

void Player::offsetWindowOrg(const Params& p) {
  if (!p.has(2)) return;
  dc_.windowOrg += QPoint(p.s16(1), p.s16(0));
  mappingChanged();
}

void Player::offsetViewportOrg(const Params& p) {
  if (!p.has(2)) return;
  dc_.viewportOrg += QPoint(p.s16(1), p.s16(0));
  mappingChanged();
}

namespace {

// Extents only apply in the scalable modes, and never become 0.
bool setExtent(QSize& ext, const Params& p, bool fixed) {
  // False tells the caller that nothing changed and the cached matrix can stay.
  if (!p.has(2) || fixed || p.s16(0) == 0 || p.s16(1) == 0) return false;
  ext = QSize(p.s16(1), p.s16(0));
  return true;
}

// Extents up to 2^30 times a 16-bit factor need 64 bits. A zero denominator yields 0, which
// scaleExtent() then refuses.
int64_t scaled(int64_t v, int num, int den) { return den == 0 ? 0 : v * num / den; }

bool scaleExtent(QSize& ext, const Params& p, bool fixed) {
  if (!p.has(4) || fixed) return false;
  // The order is y denominator, y numerator, x denominator, x numerator.
  const int64_t x = scaled(ext.width(), p.s16(3), p.s16(2));
  const int64_t y = scaled(ext.height(), p.s16(1), p.s16(0));
  constexpr int64_t kLimit = int64_t(1) << 30;
  // Both axes are checked before either is stored, so a refused record leaves the extent whole.
  // Halving an extent of 1 truncates to 0 and is refused.
  if (x == 0 || y == 0 || std::abs(x) > kLimit || std::abs(y) > kLimit) return false;
  ext = QSize(int(x), int(y));
  return true;
}

}  // namespace

void Player::setWindowExt(const Params& p) {
  if (setExtent(dc_.windowExt, p, fixedMode())) mappingChanged();
}

void Player::setViewportExt(const Params& p) {
  if (setExtent(dc_.viewportExt, p, fixedMode())) mappingChanged();
}

void Player::scaleWindowExt(const Params& p) {
  if (scaleExtent(dc_.windowExt, p, fixedMode())) mappingChanged();
}

void Player::scaleViewportExt(const Params& p) {
  if (scaleExtent(dc_.viewportExt, p, fixedMode())) mappingChanged();
}

void Player::setMapMode(const Params& p) {
  const int mode = p.s16(0);
  if (!p.has(1) || mode < mmText || mode > mmAnisotropic) return;
  // Entering a scalable mode keeps the scale the fixed mode had.
  if (fixedMode() && (mode == mmIsotropic || mode == mmAnisotropic)) {
    // Needs the old mode, so dc_.mapMode is overwritten only afterwards. Leaving mmHiMetric in a
    // frame of 1440 units per inch gives window 2540 and viewport 1440 by -1440, the same scale
    // and upward y as before.
    const int units = modeUnitsPerInch(dc_.mapMode);
    dc_.windowExt = units ? QSize(units, units) : QSize(1, 1);
    dc_.viewportExt = units ? QSize(layout_.unitsPerInch, -layout_.unitsPerInch) : QSize(1, 1);
  }
  dc_.mapMode = mode;
  mappingChanged();
}

}  // namespace gdi::wmf
