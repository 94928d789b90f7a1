#include "platform/richtext/rtf_output.h"

#include <QFontDatabase>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace richtext {

namespace {

constexpr double kTwipsPerPixel = 15;  // 1440 twips per inch at 96 pixels per inch

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

QTextBlockFormat blockFormat(const ParaState& para) {
  QTextBlockFormat f;
  static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                         Qt::AlignJustify};
  f.setAlignment(kAlign[static_cast<int>(para.align)]);
  f.setLeftMargin(para.leftTwips / kTwipsPerPixel);
  f.setRightMargin(para.rightTwips / kTwipsPerPixel);
  f.setTextIndent(para.firstTwips / kTwipsPerPixel);
  return f;
}

// Font names that keep their family whether this system has them or not.
constexpr qsizetype kMaxFamilies = 256;
constexpr int kFamilyHashProperty = QTextFormat::UserProperty + 1;

// Whether this system has the family: looked up in a set made once, as asking the font
// database costs a search through every family per name.
bool installedFamily(const QString& name) {
  static const QSet<QString> families = [] {
    QSet<QString> lower;
    for (const QString& family : QFontDatabase::families()) lower.insert(family.toLower());
    return lower;
  }();
  return families.contains(name.toLower());
}

}  // namespace

RtfOutput::RtfOutput(QTextDocument& doc, const BaseFormat& base, const CharState& initial,
                     const RtfTables& tables)
    : doc_(doc),
      cursor_(&doc),
      base_(base),
      baseFormat_(charFormat(base)),
      tables_(tables),
      run_(initial) {
  cursor_.beginEditBlock();
  cursor_.setBlockCharFormat(baseFormat_);
}

void RtfOutput::addBytes(std::string_view bytes, const CharState& chr) {
  if (budget_.spent()) return;
  placePendingParagraph();
  switchRun(chr);
  settleSurrogate();
  // Bytes past four a character of the whole budget cannot all be shown, whatever their code
  // page; they are decoded together, as a character may span two of them.
  if (bytes_.size() < 4 * kMaxDocumentChars) bytes_.append(bytes.data(), qsizetype(bytes.size()));
}

void RtfOutput::addUnit(char16_t unit, const CharState& chr) {
  if (budget_.spent()) return;
  placePendingParagraph();
  switchRun(chr);
  decodeBytes();
  if (isLowSurrogate(unit) && highSurrogate_) {
    text_ += QChar(highSurrogate_);
    text_ += QChar(unit);
    highSurrogate_ = 0;
    return;
  }
  settleSurrogate();
  if (isHighSurrogate(unit))
    highSurrogate_ = unit;
  else
    text_ += QChar(isLowSurrogate(unit) ? char16_t(0xFFFD) : unit);
  flushWhenLong();
}

void RtfOutput::endParagraph(const ParaState& para, const CharState& chr) {
  placePendingParagraph();
  parPending_ = true;
  pendingPara_ = para;
  pendingChr_ = chr;
}

void RtfOutput::addImage(const QImage& image, const QSizeF& size) {
  placePendingParagraph();
  flush();
  if (!budget_.takeObject()) return;
  const QUrl name(QStringLiteral("rtfpicture:%1").arg(++images_));
  doc_.addResource(QTextDocument::ImageResource, name, image);
  QTextImageFormat f;
  f.setName(name.toString());
  f.setWidth(size.width());
  f.setHeight(size.height());
  cursor_.insertImage(f);
}

void RtfOutput::finish(const ParaState& para) {
  applyBlockFormat(parPending_ ? pendingPara_ : para);
  parPending_ = false;
  flush();
  cursor_.endEditBlock();
}

void RtfOutput::placePendingParagraph() {
  if (!parPending_) return;
  parPending_ = false;
  applyBlockFormat(pendingPara_);
  switchRun(pendingChr_);
  settleSurrogate();
  decodeBytes();
  text_ += QChar::ParagraphSeparator;
}

// A new block takes the format of the block before it, so a format is set only where it
// changes.
void RtfOutput::applyBlockFormat(const ParaState& para) {
  if (blockFormatSet_ && para == applied_) return;
  flush();
  cursor_.setBlockFormat(blockFormat(para));
  applied_ = para;
  blockFormatSet_ = true;
}

void RtfOutput::switchRun(const CharState& chr) {
  if (chr == run_) return;
  flush();
  run_ = chr;
}

void RtfOutput::settleSurrogate() {
  if (!highSurrogate_) return;
  highSurrogate_ = 0;
  decodeBytes();
  text_ += QChar(char16_t(0xFFFD));
}

void RtfOutput::decodeBytes() {
  if (bytes_.isEmpty()) return;
  text_ += decoder_.decode(tables_.codePageOf(tables_.font(run_.font)), bytes_);
  bytes_.truncate(0);
}

void RtfOutput::flush() {
  settleSurrogate();
  decodeBytes();
  if (text_.isEmpty()) return;
  const QString fitting = budget_.fit(text_);
  if (!fitting.isEmpty()) cursor_.insertText(fitting, format(run_));
  text_.truncate(0);
}

// A long run of one format goes in by parts, so the budget ends it early.
void RtfOutput::flushWhenLong() {
  constexpr qsizetype kLongRun = qsizetype(1) << 16;
  if (text_.size() >= kLongRun && bytes_.isEmpty() && !highSurrogate_) flush();
}

const QTextCharFormat& RtfOutput::format(const CharState& chr) {
  constexpr size_t kCached = 32;
  for (const auto& [state, f] : formats_)
    if (state == chr) return f;
  if (formats_.size() < kCached) return formats_.emplace_back(chr, makeFormat(chr)).second;
  auto& slot = formats_[nextFormat_];
  nextFormat_ = (nextFormat_ + 1) % kCached;
  slot = {chr, makeFormat(chr)};
  return slot.second;
}

// Every font keeps its name, but past the first kMaxFamilies names only the fonts this system
// has (or substitutes) do: the rest are drawn in the box's own font and share its format, as
// each further family costs the box a font lookup when it lays the text out.
bool RtfOutput::drawnInItsOwnFamily(const QString& name) {
  if (name.isEmpty()) return false;
  const auto known = families_.constFind(name);
  if (known != families_.constEnd()) return *known;
  const bool own = families_.size() < kMaxFamilies || installedFamily(name) ||
                   !QFont::substitutes(name).isEmpty();
  families_.insert(name, own);
  return own;
}

QTextCharFormat RtfOutput::makeFormat(const CharState& chr) {
  QTextCharFormat f = baseFormat_;
  const RtfFont* font = tables_.font(chr.font);
  if (font && drawnInItsOwnFamily(font->name)) {
    f.setFontFamilies(QStringList{font->name});
    // The document finds a format again by its hash, which sees a list of families only as
    // a list: the name once more as text tells formats of different fonts apart at once.
    f.setProperty(kFamilyHashProperty, font->name);
  }
  if (chr.halfPoints > 0) f.setFontPointSize(chr.halfPoints / 2.0);
  f.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(chr.italic);
  f.setFontUnderline(chr.underline);
  f.setFontStrikeOut(chr.strike);
  if (const auto color = tables_.color(chr.color)) f.setForeground(*color);
  if (const auto background = tables_.color(chr.background)) f.setBackground(*background);
  if (chr.vertical)
    f.setVerticalAlignment(chr.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                            : QTextCharFormat::AlignSubScript);
  return f;
}

}  // namespace richtext
