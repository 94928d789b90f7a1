// The RTF reader's control words of format, tables and pictures.
#include <QTextDocument>
#include <algorithm>

#include "platform/gdi/budget.h"
#include "platform/richtext/rtf_reader.h"

namespace richtext {

namespace {

constexpr int kMaxHalfPoints = 3276;  // 1638 points, the largest size a box shows
constexpr int kMaxIndentTwips = 31680;
constexpr int kMaxTableEntries = 32768;
constexpr qsizetype kMaxFontName = 256;

// A switch word: on without a number or with any number but 0.
bool switchOn(const RtfToken& token) { return !token.hasParam || token.param != 0; }

// The clamp works both ways, so a hanging first line keeps its negative indent: -360 stays as it
// is and 50000 becomes 31680. A word without a number has param 0 and clears the indent.
int indent(const RtfToken& token) {
  return std::clamp(token.param, -kMaxIndentTwips, kMaxIndentTwips);
}

}  // namespace

// Changes only the top group's copy of the format. False means that the word is no character word
// and that nothing was changed, so the caller can try another handler.
bool RtfReader::charWord(Kw kw, const RtfToken& token) {
  CharState& chr = top().chr;
  switch (kw) {
    case Kw::Plain: chr = defaultChar_; return true;
    case Kw::F: chr.font = token.param; return true;
    case Kw::B: chr.bold = switchOn(token); return true;
    case Kw::I: chr.italic = switchOn(token); return true;
    case Kw::Ul: chr.underline = switchOn(token); return true;
    case Kw::UlNone: chr.underline = false; return true;
    case Kw::Strike: chr.strike = switchOn(token); return true;
    case Kw::V: chr.hidden = switchOn(token); return true;
    case Kw::Fs: {
      // A bare \fs counts as 24 half-points, which is 12 points. Zero or less is stored as 0,
      // which stands for the base size; 5000 is cut to 3276.
      const int half = token.hasParam ? token.param : 24;
      chr.halfPoints = half > 0 ? std::min(half, kMaxHalfPoints) : 0;
      return true;
    }
    case Kw::Cf: chr.color = token.param; return true;
    // Index 0 means no background here, while \cf0 above keeps 0 as a real index into the colour
    // table.
    case Kw::Cb: chr.background = token.param > 0 ? token.param : -1; return true;
    // Super and sub share one field, so the later word wins and \sub0 also ends a superscript.
    case Kw::Super: chr.vertical = switchOn(token) ? 1 : 0; return true;
    case Kw::Sub: chr.vertical = switchOn(token) ? -1 : 0; return true;
    case Kw::NoSuperSub: chr.vertical = 0; return true;
    default: return false;
  }
}

bool RtfReader::paraWord(Kw kw, const RtfToken& token) {
  ParaState& para = top().para;
  switch (kw) {
    case Kw::Pard: para = ParaState(); return true;
    case Kw::Par: emitParagraph(); return true;
    case Kw::Ql: para.align = Align::Left; return true;
    case Kw::Qc: para.align = Align::Center; return true;
    case Kw::Qr: para.align = Align::Right; return true;
    case Kw::Qj: para.align = Align::Justify; return true;
    case Kw::Li: para.leftTwips = indent(token); return true;
    case Kw::Ri: para.rightTwips = indent(token); return true;
    case Kw::Fi: para.firstTwips = indent(token); return true;
    default: return false;
  }
}

void RtfReader::fontTableWord(Kw kw, const RtfToken& token) {
  switch (kw) {
    case Kw::F:
      // Stores an entry that lacked its ";". This must come before the new number is set, because
      // finishFontEntry() puts fontNumber_ back to -1.
      finishFontEntry();
      fontNumber_ = token.param;
      break;
    case Kw::FCharset: fontEntry_.charset = token.param; break;
    case Kw::Cpg: fontEntry_.codePage = std::max(token.param, 0); break;
    case Kw::SkipDest: top().dest = Dest::Skip; break;
    default: break;
  }
}

// Text of the font table: each entry's name ends with ";".
void RtfReader::fontTableText(std::string_view bytes) {
  // A name may arrive in several calls, so its bytes collect in fontName_. Bytes before an entry's
  // \f find fontNumber_ at -1 and are dropped, as are those past the limit.
  for (const char c : bytes) {
    if (c == ';') {
      finishFontEntry();
    } else if (fontNumber_ >= 0 && fontName_.size() < kMaxFontName) {
      fontName_ += c;
    }
  }
}

// The name stays raw until its entry ends, because \fcharset and \cpg decide the code page that
// decodes it. A full table takes no new number but still lets a known one be replaced.
void RtfReader::finishFontEntry() {
  if (fontNumber_ >= 0 &&
      (tables_.fonts.size() < kMaxTableEntries || tables_.fonts.contains(fontNumber_))) {
    CodePageDecoder decoder;
    fontEntry_.name = decoder.decode(tables_.codePageOf(&fontEntry_), fontName_).trimmed();
    tables_.fonts.insert(fontNumber_, fontEntry_);
    out_.tablesChanged();
  }
  // Reset even when nothing was stored, so that the character set or code page of one entry does
  // not leak into the next.
  fontNumber_ = -1;
  fontEntry_ = RtfFont();
  fontName_.clear();
}

void RtfReader::colorTableWord(Kw kw, const RtfToken& token) {
  const int index = kw == Kw::Red ? 0 : kw == Kw::Green ? 1 : kw == Kw::Blue ? 2 : -1;
  if (index < 0) return;
  rgb_[index] = std::clamp(token.param, 0, 255);
  // Even \red0 sets this, which tells an explicit black from the automatic colour.
  colorSet_ = true;
}

// Each ";" ends a colour entry; one without components is the automatic colour.
void RtfReader::colorTableText(std::string_view bytes) {
  // For example, ";\red255;" gives the automatic colour at index 0 and pure red at index 1, since
  // components left out count as 0.
  for (const char c : bytes) {
    if (c != ';') continue;
    if (tables_.colors.size() < size_t(kMaxTableEntries)) {
      tables_.colors.push_back(colorSet_ ? std::optional(QColor(rgb_[0], rgb_[1], rgb_[2]))
                                         : std::nullopt);
      out_.tablesChanged();
    }
    rgb_[0] = rgb_[1] = rgb_[2] = 0;
    colorSet_ = false;
  }
}

void RtfReader::startPicture() {
  GroupState& g = top();
  if (picture_) {  // no picture inside a picture
    // The inner group is skipped without getting ownsPicture, so picture_ and what it has gathered
    // stay with the outer group.
    g.dest = Dest::Skip;
    return;
  }
  picture_.emplace();
  g.dest = Dest::Picture;
  g.ownsPicture = true;
}

void RtfReader::pictureWord(Kw kw, const RtfToken& token) {
  if (!picture_) return;
  PictureData& p = *picture_;
  switch (kw) {
    case Kw::JpegBlip: p.kind = PictKind::Jpeg; break;
    case Kw::PngBlip: p.kind = PictKind::Png; break;
    case Kw::DiBitmap: p.kind = PictKind::Dib; break;
    case Kw::WBitmap: p.kind = PictKind::Ddb; break;
    case Kw::WMetafile: p.kind = PictKind::Wmf; break;
    case Kw::EmfBlip: p.kind = PictKind::Emf; break;
    case Kw::MacPict: p.kind = PictKind::Mac; break;
    case Kw::PicWGoal: p.goalWidth = token.param; break;
    case Kw::PicHGoal: p.goalHeight = token.param; break;
    case Kw::PicScaleX: p.scaleX = token.param; break;
    case Kw::PicScaleY: p.scaleY = token.param; break;
    case Kw::SkipDest: top().dest = Dest::Skip; break;
    default: break;
  }
}

// picture_ must hold a value here. It is moved out and reset before the early returns, so a hidden
// or undecodable picture does not block the next one in startPicture().
void RtfReader::finishPicture(const GroupState& closing) {
  const PictureData picture = std::move(*picture_);
  picture_.reset();
  if (closing.chr.hidden) return;
  const int timeLeft = int(std::min<qint64>(deadline_.remainingTime(), gdi::kMaxPlayMilliseconds));
  const QImage image = decodePicture(picture, pixelsLeft_, timeLeft);
  if (image.isNull()) return;
  // Widened before multiplying, since 50000 x 50000 overflows an int. Only decoded pictures are
  // charged: 4000 x 3000 takes 12,000,000 from the budget.
  pixelsLeft_ -= qint64(image.width()) * image.height();
  out_.addImage(image, displaySize(picture, image.size()));
}

}  // namespace richtext
