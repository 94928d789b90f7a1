// The object table and the records that make, select and delete pens, brushes and fonts.
#include <algorithm>

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/wmf_charset.h"
#include "platform/gdi/wmf_player_p.h"

namespace gdi::wmf {

namespace {

constexpr size_t kMaxObjects = 65535;
constexpr int kFaceNameBytes = 32;
enum BrushStyle { bsSolid = 0, bsNull = 1, bsHatched = 2, bsPattern = 3, bsDibPattern = 5 };
enum PenStyle { psDash = 1, psDot, psDashDot, psDashDotDot, psNull };

}  // namespace

void ObjectTable::add(Object object) {
  for (size_t i = lowestFree_; i < slots_.size(); ++i) {
    if (std::holds_alternative<std::monostate>(slots_[i])) {
      slots_[i] = std::move(object);
      lowestFree_ = i + 1;
      return;
    }
  }
  if (slots_.size() >= kMaxObjects) return;  // the table is full: the object is not made
  slots_.push_back(std::move(object));
  lowestFree_ = slots_.size();
}

const Object* ObjectTable::get(int index) const {
  if (index < 0 || size_t(index) >= slots_.size()) return nullptr;
  const Object& o = slots_[size_t(index)];
  return std::holds_alternative<std::monostate>(o) ? nullptr : &o;
}

void ObjectTable::remove(int index) {
  if (index < 0 || size_t(index) >= slots_.size()) return;
  slots_[size_t(index)] = std::monostate();
  lowestFree_ = std::min(lowestFree_, size_t(index));
}

// Every making record takes a slot, even a short one, so that later indices stay right.
void Player::createPen(const Params& p) {
  objects_.add(PenObj{p.u16(0), p.s16(1), colourRef(p.u32(3))});
}

void Player::createBrush(const Params& p) {
  objects_.add(BrushObj{p.u16(0), colourRef(p.u32(1)), p.u16(3), QImage()});
}

// Patterns from old-style bitmaps are not read: the brush paints a middle grey instead.
void Player::createPatternBrush(const Params&) {
  objects_.add(BrushObj{bsSolid, QColor(128, 128, 128), 0, QImage()});
}

void Player::createDibPatternBrush(const Params& p) {
  QImage pattern;
  const int size = p.byteCount() - 4;
  const unsigned char* dib = p.bytes(4, size);
  // Patterns are held at 4 bytes a pixel, 32 times a 1-bit pattern's size in the file, so
  // their memory is counted before one is decoded.
  const qint64 bytes = 4 * dibPixelCount(dib, size);
  if (p.u16(1) == 0 && bytes >= 0 && patternBytes_ + bytes <= kMaxPatternBytes) {
    // colours in the table, not palette indices
    pattern = decodePackedDib(dib, size);
    patternBytes_ += bytes;
  }
  if (pattern.isNull()) {
    objects_.add(BrushObj{bsSolid, QColor(128, 128, 128), 0, QImage()});
  } else {
    objects_.add(BrushObj{bsDibPattern, Qt::black, 0, pattern});
  }
}

void Player::createFont(const Params& p) {
  FontObj f;
  f.height = p.s16(0);
  f.width = p.s16(1);
  f.escapement = p.s16(2);
  f.weight = p.s16(4);
  f.italic = (p.u16(5) & 0xFF) != 0;
  f.underline = (p.u16(5) >> 8) != 0;
  f.strikeOut = (p.u16(6) & 0xFF) != 0;
  f.charset = p.u16(6) >> 8;
  f.pitchAndFamily = p.u16(8) >> 8;
  const int faceBytes = std::clamp(p.byteCount() - 18, 0, kFaceNameBytes);
  if (const unsigned char* face = p.bytes(18, faceBytes)) {
    QByteArray name(reinterpret_cast<const char*>(face), faceBytes);
    name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    f.face = decodeCharsetText(name, f.charset);
  }
  objects_.add(std::move(f));
}

void Player::createOther(const Params&) { objects_.add(OtherObj{}); }

void Player::selectObject(const Params& p) {
  if (!p.has(1)) return;
  const Object* o = objects_.get(p.u16(0));
  if (!o) return;
  if (const auto* pen = std::get_if<PenObj>(o)) dc_.pen = *pen;
  if (const auto* brush = std::get_if<BrushObj>(o)) dc_.brush = *brush;
  if (const auto* font = std::get_if<FontObj>(o)) {
    dc_.font = *font;
    fontValid_ = false;
  }
}

// What is selected stays selected: the device context holds its own copy.
void Player::deleteObject(const Params& p) {
  if (p.has(1)) objects_.remove(p.u16(0));
}

QPen Player::qtPen() {
  const PenObj& pen = dc_.pen;
  const int style = pen.style & 0x0F;
  if (style == psNull) return QPen(Qt::NoPen);
  QPen q(pen.colour);
  // A geometric width follows the horizontal scale; the thinnest line is one unit wide.
  const double width = pen.width <= 0 ? 0.0 : std::clamp(pen.width * scaleX(), 1.0, maxPenWidth_);
  q.setWidthF(width);
  switch (style) {
    case psDash: q.setStyle(Qt::DashLine); break;
    case psDot: q.setStyle(Qt::DotLine); break;
    case psDashDot: q.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
    default: q.setStyle(Qt::SolidLine);
  }
  switch (pen.style & 0x0F00) {
    case 0x0100: q.setCapStyle(Qt::SquareCap); break;
    case 0x0200: q.setCapStyle(Qt::FlatCap); break;
    default: q.setCapStyle(Qt::RoundCap);
  }
  switch (pen.style & 0xF000) {
    case 0x1000: q.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: q.setJoinStyle(Qt::MiterJoin); break;
    default: q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

QBrush Player::qtBrush() {
  const BrushObj& b = dc_.brush;
  switch (b.style) {
    case bsNull: return QBrush(Qt::NoBrush);
    case bsHatched: {
      static const Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                Qt::FDiagPattern, Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
      if (b.hatch >= 0 && b.hatch < 6) return QBrush(b.colour, kHatches[b.hatch]);
      return QBrush(b.colour);
    }
    case bsDibPattern: return b.pattern.isNull() ? QBrush(b.colour) : QBrush(b.pattern);
    default: return QBrush(b.colour);  // solid, and pattern brushes without a pattern
  }
}

}  // namespace gdi::wmf
