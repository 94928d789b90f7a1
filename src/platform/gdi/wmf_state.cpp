// Modes, colours, saved device-context states and clipping.
#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

// Saved states beyond this are not kept: no real metafile nests so deep.
constexpr size_t kMaxSavedStates = 4096;

// Clip rectangles are whole target units, kept inside the drawable range so that the
// conversion to integers cannot overflow.
QRect regionRect(const QRectF& r) {
  const QRectF all(-kCoordLimit, -kCoordLimit, 2 * kCoordLimit, 2 * kCoordLimit);
  return r.intersected(all).toRect();
}

}  // namespace

void Player::setBkColour(const Params& p) {
  if (p.has(2)) dc_.bkColour = colourRef(p.u32(0));
}

void Player::setTextColour(const Params& p) {
  if (p.has(2)) dc_.textColour = colourRef(p.u32(0));
}

void Player::setBkMode(const Params& p) {
  const int mode = p.u16(0);
  if (mode == 1 || mode == 2) dc_.bkMode = mode;
}

void Player::setTextAlign(const Params& p) {
  if (p.has(1)) dc_.textAlign = p.u16(0);
}

void Player::setPolyFillMode(const Params& p) {
  const int mode = p.u16(0);
  if (mode == 1 || mode == 2) dc_.polyFillMode = mode;
}

void Player::setRop2(const Params& p) {
  const int mode = p.u16(0);
  if (mode >= 1 && mode <= 16) dc_.rop2 = mode;
}

void Player::setStretchMode(const Params& p) {
  const int mode = p.u16(0);
  if (mode >= 1 && mode <= 4) dc_.stretchMode = mode;
}

void Player::saveDC(const Params&) {
  if (saved_.size() < kMaxSavedStates) saved_.push_back(dc_);
}

// A negative number counts back from the last saved state, a positive one is the instance
// number of a saved state; either drops the states saved after it.
void Player::restoreDC(const Params& p) {
  if (!p.has(1)) return;
  const int n = p.s16(0);
  const int depth = int(saved_.size());
  const int keep = n < 0 ? depth + n : n - 1;
  if (n == 0 || keep < 0 || keep >= depth) return;
  dc_ = saved_[keep];
  saved_.resize(keep);
  mappingChanged();
  fontValid_ = false;
  applyClip();
}

void Player::intersectClipRect(const Params& p) {
  if (!p.has(4)) return;
  const QRegion r(regionRect(rect(p.s16(3), p.s16(2), p.s16(1), p.s16(0))));
  dc_.clip = dc_.clip ? dc_.clip->intersected(r) : r;
  applyClip();
}

void Player::excludeClipRect(const Params& p) {
  if (!p.has(4)) return;
  const QRegion r(regionRect(rect(p.s16(3), p.s16(2), p.s16(1), p.s16(0))));
  const QRegion all(
      regionRect(QRectF(-kCoordLimit, -kCoordLimit, 2 * kCoordLimit, 2 * kCoordLimit)));
  dc_.clip = (dc_.clip ? *dc_.clip : all).subtracted(r);
  applyClip();
}

void Player::offsetClipRgn(const Params& p) {
  if (!p.has(2) || !dc_.clip) return;
  const QPointF d = pt(p.s16(1), p.s16(0)) - pt(0, 0);
  if (!withinLimits(QRectF(d, d))) return;
  QRegion moved = dc_.clip->translated(d.toPoint());
  dc_.clip = initialClip_ ? moved.intersected(*initialClip_) : moved;
  applyClip();
}

// Region objects are not kept, so selecting one (or none) clears the clip.
void Player::selectClipRegion(const Params&) {
  dc_.clip = initialClip_;
  applyClip();
}

void Player::applyClip() {
  if (dc_.clip) {
    p_.setClipRegion(*dc_.clip, Qt::ReplaceClip);
  } else {
    p_.setClipping(false);
  }
}

}  // namespace gdi::wmf
