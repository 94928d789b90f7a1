#include "platform/richtext/textbudget.h"

namespace richtext {

namespace {

// Where the document's layout starts a new block.
bool endsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

}  // namespace

QString TextBudget::fit(QStringView piece) {
  QString out;
  bool broken = false;
  qsizetype copied = 0;  // characters of `piece` already in `out`
  qsizetype i = 0;
  for (; i < piece.size() && total_ < kMaxDocumentChars; ++i) {
    const QChar c = piece[i];
    if (endsLine(c)) {
      line_ = 0;
      ++total_;
      continue;
    }
    if (line_ >= kMaxLineChars && !c.isLowSurrogate()) {
      if (total_ + 2 > kMaxDocumentChars) break;  // room for the break and the character
      out += piece.mid(copied, i - copied);
      out += QChar::ParagraphSeparator;
      copied = i;
      broken = true;
      line_ = 0;
      ++total_;
    }
    ++line_;
    ++total_;
  }
  if (!broken && i == piece.size()) return piece.toString();
  // A pair cut in half at the end of the budget loses its first half as well.
  if (i < piece.size() && i > copied && piece[i - 1].isHighSurrogate()) --i;
  out += piece.mid(copied, i - copied);
  return out;
}

bool TextBudget::takeObject() {
  if (spent()) return false;
  ++total_;
  ++line_;
  return true;
}

}  // namespace richtext
