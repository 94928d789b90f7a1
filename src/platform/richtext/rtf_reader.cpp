/*
 * Drives the RTF load: read pulls tokens one by one and onToken routes them by the destination of
 * the innermost group. The stack of GroupState gives formats their scope: an opening brace copies
 * the current state, a closing one drops the copy and so restores what held before. Text goes to
 * RtfOutput together with the top group's character state.
 */
#include "platform/richtext/rtf_reader.h"

#include <algorithm>

namespace richtext {

namespace {

CharState initialChar(const BaseFormat& base) {
  CharState chr;
  chr.bold = base.bold;
  chr.italic = base.italic;
  chr.underline = base.underline;
  chr.strike = base.strikeOut;
  return chr;
}

}  // namespace

RtfReader::RtfReader(std::string_view rtf, QTextDocument& doc, const BaseFormat& base)
    : tokens_(rtf), defaultChar_(initialChar(base)), out_(doc, base, defaultChar_, tables_) {
  // openGroup stops at kMaxDepth, so the stack does not reallocate while reading.
  stack_.reserve(kMaxDepth);
}

void RtfReader::read(int maxMilliseconds) {
  // The clock is read once per batch of tokens.
  constexpr unsigned kBatch = 1024;
  deadline_ = QDeadlineTimer(maxMilliseconds);
  // The document is the first group; what follows its end is not read.
  if (tokens_.next().kind != RtfToken::GroupOpen) return;
  GroupState outer;
  outer.chr = defaultChar_;
  stack_.push_back(outer);
  for (unsigned count = 0; !done_; ++count) {
    // The clock is also read at count 0, so a limit of 0 ends the load before any content.
    if (count % kBatch == 0 && deadline_.hasExpired()) break;
    const RtfToken token = tokens_.next();
    if (token.kind == RtfToken::End) break;
    onToken(token);
  }
  // A truncated document: close what is open, so a picture read to the end still shows.
  // Its last paragraph takes the format in effect where it breaks off.
  const bool truncated = !stack_.empty();
  // Taken before the loop below empties the stack. Running out of time counts as truncated too.
  const ParaState atEnd = truncated ? top().para : ParaState();
  while (!stack_.empty()) closeGroup();
  out_.finish(truncated ? atEnd : lastPara_);
}

void RtfReader::onToken(const RtfToken& token) {
  if (token.kind == RtfToken::GroupOpen) return openGroup();
  if (token.kind == RtfToken::GroupClose) return closeGroup();
  if (overflow_) return;
  switch (token.kind) {
    case RtfToken::Word: return onWord(token);
    case RtfToken::Symbol: return onSymbol(token.byte);
    case RtfToken::HexByte: {
      const char byte = char(token.byte);
      // In a picture this byte would be mistaken for a hex digit, so only text and font names take
      // it.
      if (top().dest == Dest::Text || top().dest == Dest::FontTable) onBytes({&byte, 1});
      return;
    }
    case RtfToken::Text: return onBytes(token.text);
    case RtfToken::Binary:
      if (top().dest == Dest::Picture && picture_) picture_->addBinary(token.text);
      return;
    default: return;
  }
}

void RtfReader::openGroup() {
  skip_ = 0;
  // Groups past the limit are only counted, so their closing braces pair up with them and not with
  // groups on the stack.
  if (overflow_ || stack_.size() >= kMaxDepth) {
    ++overflow_;
    return;
  }
  GroupState inner = top();
  // The copy keeps destination and formats, but a pending "\*" concerns the outer group's next
  // word, and a picture must be finished by the group that began it, not by one nested inside.
  inner.starPending = false;
  inner.ownsPicture = false;
  stack_.push_back(inner);
}

void RtfReader::closeGroup() {
  skip_ = 0;
  if (overflow_) {
    --overflow_;
    return;
  }
  // A copy, as the paragraph format is still needed after the pop.
  const GroupState closing = top();
  if (closing.dest == Dest::FontTable) finishFontEntry();
  if (closing.dest == Dest::ColorTable && colorSet_) colorTableText(";");
  if (closing.ownsPicture) finishPicture(closing);
  stack_.pop_back();
  if (stack_.empty()) {
    lastPara_ = closing.para;
    done_ = true;
    return;
  }
  updateLeadBytes();
}

// True when the next character belongs to the fallback of a \u character.
bool RtfReader::skipFallback() {
  if (skip_ <= 0) return false;
  --skip_;
  return true;
}

void RtfReader::onBytes(std::string_view bytes) {
  switch (top().dest) {
    case Dest::Text: {
      const size_t skipped = std::min(bytes.size(), size_t(std::max(skip_, 0)));
      skip_ -= int(skipped);
      bytes.remove_prefix(skipped);
      if (!bytes.empty() && !top().chr.hidden) out_.addBytes(bytes, top().chr);
      return;
    }
    case Dest::FontTable: return fontTableText(bytes);
    case Dest::ColorTable: return colorTableText(bytes);
    case Dest::Picture:
      if (picture_) picture_->addHex(bytes);
      return;
    default: return;
  }
}

void RtfReader::onSymbol(unsigned char symbol) {
  switch (symbol) {
    case '\\':
    case '{':
    case '}': {
      const char byte = char(symbol);
      return onBytes({&byte, 1});
    }
    case '~': return emitUnit(u'\u00A0');
    case '-': return emitUnit(u'\u00AD');
    case '_': return emitUnit(u'\u2011');
    case '\n': return emitParagraph();
    case '*': top().starPending = true; return;
    default: return;
  }
}

void RtfReader::onWord(const RtfToken& token) {
  const Keyword keyword = lookupKeyword(token.text);
  GroupState& g = top();
  if (g.starPending) {
    g.starPending = false;
    // "\*" marks a destination that a reader may not know: only these two are read.
    if (keyword.kw != Kw::ShpPict && keyword.kw != Kw::Ud) {
      // Groups nested inside inherit Skip, so the whole destination is dropped.
      g.dest = Dest::Skip;
      return;
    }
  }
  switch (g.dest) {
    case Dest::Text:
      // The handlers are asked in turn until one takes the word, so at most one acts on it.
      if (keyword.kw == Kw::Char) {
        emitUnit(keyword.ch);
      } else if (!destinationWord(keyword.kw) && !documentWord(keyword.kw, token) &&
                 !charWord(keyword.kw, token)) {
        paraWord(keyword.kw, token);
      }
      break;
    case Dest::FontTable: fontTableWord(keyword.kw, token); break;
    case Dest::ColorTable: colorTableWord(keyword.kw, token); break;
    case Dest::Picture: pictureWord(keyword.kw, token); break;
    case Dest::ObjectSkip:
      // Only the group holding \result turns to text; the object group around it goes on skipping.
      if (keyword.kw == Kw::Result) g.dest = Dest::Text;
      break;
    case Dest::UprSkip:
      if (keyword.kw == Kw::Ud) g.dest = Dest::Text;
      break;
    case Dest::Skip: break;
  }
  updateLeadBytes();
}

bool RtfReader::destinationWord(Kw kw) {
  GroupState& g = top();
  switch (kw) {
    case Kw::FontTable: g.dest = Dest::FontTable; return true;
    case Kw::ColorTable: g.dest = Dest::ColorTable; return true;
    case Kw::SkipDest:
    case Kw::NonShpPict: g.dest = Dest::Skip; return true;
    case Kw::Object: g.dest = Dest::ObjectSkip; return true;
    case Kw::Upr: g.dest = Dest::UprSkip; return true;
    case Kw::Pict: startPicture(); return true;
    // The group simply goes on as text; true keeps the other handlers from being asked.
    case Kw::ShpPict:
    case Kw::Ud:
    case Kw::Result: return true;
    default: return false;
  }
}

bool RtfReader::documentWord(Kw kw, const RtfToken& token) {
  switch (kw) {
    case Kw::Ansi: tables_.codePage = kDefaultCodePage; return true;
    case Kw::Mac: tables_.codePage = 10000; return true;
    case Kw::Pc: tables_.codePage = 437; return true;
    case Kw::Pca: tables_.codePage = 850; return true;
    case Kw::AnsiCpg:
      if (token.param > 0) tables_.codePage = token.param;
      return true;
    case Kw::Deff: tables_.defaultFont = token.param; return true;
    // Kept per group, so the closing brace brings back the former count.
    case Kw::Uc: top().uc = std::max(token.param, 0); return true;
    case Kw::U: emitUnicode(token.param); return true;
    default: return false;
  }
}

void RtfReader::emitUnit(char16_t unit) {
  if (skipFallback()) return;
  if (emitting()) out_.addUnit(unit, top().chr);
}

// \uN: a signed 16-bit value, followed by a fallback of \ucN characters for other readers.
void RtfReader::emitUnicode(int32_t value) {
  if (skipFallback()) return;
  // Units above 32767 are written negative: -10179 becomes 55357 (0xD83D), a high surrogate that
  // RtfOutput pairs with the next unit.
  if (value < 0) value += 65536;
  if (value > 0 && value <= 0xFFFF && emitting()) out_.addUnit(char16_t(value), top().chr);
  // Set even when nothing was written, as the fallback follows in hidden text too.
  skip_ = top().uc;
}

void RtfReader::emitParagraph() {
  if (skipFallback()) return;
  // Only the destination is tested, so paragraph marks in hidden text still count.
  if (top().dest == Dest::Text) out_.endParagraph(top().para, top().chr);
}

void RtfReader::updateLeadBytes() {
  // A font's name is read in the code page of its own entry, not in that of the text's font.
  const bool inFontEntry = top().dest == Dest::FontTable && fontNumber_ >= 0;
  const int codePage = inFontEntry ? tables_.codePageOf(&fontEntry_)
                                   : tables_.codePageOf(tables_.font(top().chr.font));
  // The second byte of a double-byte character can equal a backslash or brace, so the tokenizer
  // must know the lead bytes before it reads on.
  tokens_.setLeadBytes(leadBytes(codePage));
}

}  // namespace richtext
