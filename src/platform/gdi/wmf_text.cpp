// Fonts and the two text records.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/gdi/wmf_charset.h"
#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

// The alignments are fields, not single bits: 6 contains the 2 of taRight and 24 the 8 of
// taBottom. A field is therefore masked and compared whole; testing one bit would take centred
// text for right-aligned.
enum TextAlign { taUpdateCp = 1, taRight = 2, taCenter = 6, taBottom = 8, taBaseline = 24 };
enum TextOptions { etoOpaque = 2, etoClipped = 4 };
constexpr double kDefaultFontPixels = 16;  // a font of height 0: the system's default size
constexpr double kMaxFontPixels = 8192;
constexpr int kPositionLimit = 1 << 24;

QFont::StyleHint styleHint(int pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case 0x10: return QFont::Serif;
    case 0x20: return QFont::SansSerif;
    case 0x30: return QFont::TypeWriter;
    case 0x40: return QFont::Cursive;
    case 0x50: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

QFont baseFont(const FontObj& f) {
  QFont q;
  if (!f.face.isEmpty()) q.setFamily(f.face);
  q.setStyleHint(styleHint(f.pitchAndFamily));
  // A weight of 0 or less counts as 400; others are held to the 1 to 1000 that Qt accepts, so 1200
  // becomes 1000.
  q.setWeight(QFont::Weight(std::clamp(f.weight <= 0 ? 400 : f.weight, 1, 1000)));
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeOut);
  return q;
}

// The em size on the device: a negative height is the character height, a positive one the
// cell height, which includes the internal leading.
double emPixels(const FontObj& f, QFont q, double scaleY) {
  if (f.height == 0) return kDefaultFontPixels;
  double px = std::abs(f.height) * scaleY;
  if (f.height > 0) {
    // Measured on the by-value copy at 100 pixels: if the cell comes out 125 high, a height of 20
    // at scale 1 gives an em of 16.
    q.setPixelSize(100);
    const double cell = QFontMetricsF(q).height();
    if (cell > 0) px *= 100 / cell;
  }
  return px;
}

}  // namespace

// Keeps the result in font_ until fontValid_ is cleared, as restoreDC does. The reference returned
// is to that member, so a later resolution changes what it shows.
const ResolvedFont& Player::font() {
  map();  // a changed mapping drops the resolved font
  if (fontValid_) return font_;
  const FontObj& f = dc_.font;
  ResolvedFont r;
  r.font = baseFont(f);
  const double px = std::min(emPixels(f, r.font, scaleY()), kMaxFontPixels);
  r.visible = px >= 0.5;  // also false for NaN
  if (r.visible) {
    // The pixel size must be whole, so the remainder goes into the scale: 10.4 pixels become size
    // 10 at scale 1.04.
    const int size = std::max(1, int(std::lround(px)));
    r.font.setPixelSize(size);
    r.scale = px / size;
    const double average = QFontMetricsF(r.font).averageCharWidth() * r.scale;
    if (f.width != 0 && average > 0) {
      r.xScale = std::clamp(std::abs(f.width) * scaleX() / average, 0.05, 20.0);
    }
  }
  font_ = r;
  fontValid_ = true;
  return font_;
}

// The words are the count, the text padded to a whole word, y, then x. Five bytes fill words 1 to
// 3, so y is word 4, x is word 5 and six words are required.
void Player::textOut(const Params& p) {
  const int n = p.u16(0);
  const int padded = (n + 1) / 2;
  const unsigned char* text = p.bytes(2, n);
  if (!text || !p.has(1 + padded + 2)) return;
  const QPoint at(p.s16(2 + padded), p.s16(1 + padded));
  drawText(at, QByteArray(reinterpret_cast<const char*>(text), n), {}, nullptr, 0);
}

void Player::extTextOut(const Params& p) {
  if (!p.has(4)) return;
  const QPoint at(p.s16(1), p.s16(0));
  int n = std::max(0, int(p.s16(2)));
  const int options = p.u16(3);
  int offset = 8;
  std::optional<QRectF> box;
  if ((options & (etoOpaque | etoClipped)) && p.has(8)) {
    box = rect(p.s16(4), p.s16(5), p.s16(6), p.s16(7));
    offset = 16;
  }
  // A count larger than the record is cut to the bytes that are there.
  n = std::min(n, std::max(0, p.byteCount() - offset));
  const QByteArray text(reinterpret_cast<const char*>(p.bytes(offset, n)), n);
  std::vector<int> dx;
  // The advances start at the next whole word: word 7 for 5 bytes at offset 8. A record that ends
  // early leaves dx shorter than the text.
  const int dxWord = (offset + n + 1) / 2;
  for (int i = 0; i < n && p.has(dxWord + i + 1); ++i) dx.push_back(p.s16(dxWord + i));
  drawText(at, text, dx, box ? &*box : nullptr, options);
}

void Player::drawText(QPoint at, const QByteArray& bytes, const std::vector<int>& dx,
                      const QRectF* box, int options) {
  const bool updateCp = dc_.textAlign & taUpdateCp;
  const QPointF origin = updateCp ? pt(dc_.position.x(), dc_.position.y()) : pt(at.x(), at.y());
  // Filled before the font is looked at, so a record with empty text still paints its box.
  if (box && (options & etoOpaque) && withinLimits(*box)) {
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.fillRect(*box, dc_.bkColour);
  }
  const ResolvedFont& rf = font();
  if (bytes.isEmpty() || !rf.visible || !withinLimits(QRectF(origin, origin))) return;

  // Positions along the baseline in font pixels; the per-character advances, when given,
  // are logical units and cover each character's bytes.
  const QFontMetricsF fm(rf.font);
  const double toDevice = rf.scale * rf.xScale;
  const auto units = splitCharsetText(bytes, dc_.font.charset);
  std::vector<double> xs;
  double total = 0;
  for (const TextUnit& u : units) {
    xs.push_back(total);
    // A unit whose bytes are not all covered by advances falls back to the font's own width.
    // Dividing by toDevice cancels the painter scale set below.
    if (size_t(u.firstByte + u.byteCount) <= dx.size()) {
      int sum = 0;
      for (int b = 0; b < u.byteCount; ++b) sum += dx[size_t(u.firstByte + b)];
      total += sum * scaleX() / toDevice;
    } else {
      total += fm.horizontalAdvance(u.text);
    }
  }
  QString whole;
  for (const TextUnit& u : units) whole += u.text;
  // Without advances the string is drawn in one call, so it is measured whole; kerning can make
  // that differ from the sum of the units.
  if (dx.empty()) total = fm.horizontalAdvance(whole);
  if (!std::isfinite(total) || std::abs(total * toDevice) > kCoordLimit) return;

  const int horizontal = dc_.textAlign & taCenter;
  const double x0 = horizontal == taRight ? -total : horizontal == taCenter ? -total / 2 : 0;
  const int vertical = dc_.textAlign & taBaseline;
  // y grows downwards: by default the origin is the top of the cell, and the baseline lies one
  // ascent below it.
  const double base = vertical == taBaseline ? 0
                      : vertical == taBottom ? -fm.descent()
                                             : fm.ascent();

  p_.save();
  // Set before the transform, because the box is already in device coordinates and must not turn
  // with the text.
  if (box && (options & etoClipped) && withinLimits(*box)) p_.setClipRect(*box, Qt::IntersectClip);
  p_.translate(origin);
  // Escapement counts tenths of a degree anticlockwise while Qt turns clockwise: 900 becomes -90,
  // text running upwards.
  p_.rotate(-dc_.font.escapement / 10.0);
  p_.scale(toDevice, rf.scale);
  p_.setFont(rf.font);
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.setBackgroundMode(Qt::TransparentMode);
  if (dc_.bkMode == 2 && !(box && (options & etoOpaque))) {
    p_.fillRect(QRectF(x0, base - fm.ascent(), total, fm.ascent() + fm.descent()), dc_.bkColour);
  }
  p_.setPen(dc_.textColour);
  if (dx.empty()) {
    p_.drawText(QPointF(x0, base), whole);
  } else {
    for (size_t i = 0; i < units.size(); ++i) p_.drawText(QPointF(x0 + xs[i], base), units[i].text);
  }
  p_.restore();

  if (updateCp) {
    const double logical = total * toDevice / std::max(scaleX(), 1e-9);
    // Bounded before the conversion, which is undefined for a double beyond the range of int.
    const int step = int(std::clamp(logical, -double(kPositionLimit), double(kPositionLimit)));
    const int x = dc_.position.x() + (map().m11() < 0 ? -step : step);
    dc_.position.setX(std::clamp(x, -kPositionLimit, kPositionLimit));
  }
}

}  // namespace gdi::wmf
