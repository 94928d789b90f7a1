#pragma once
// What one document shown in the rich text box may hold. The text layout takes seconds per
// million characters of one line and fails outright on a line of some hundred million, and
// a file of any size may be a single line: past the budget a line goes on as a new line, and
// the text ends where the budget does.
#include <QString>
#include <QStringView>

namespace richtext {

// Characters of one line; a longer line is broken there. Below the length at which the box
// stops wrapping, so the pieces wrap to the window like any text.
constexpr qsizetype kMaxLineChars = 4000;
// Characters of the whole document (a few seconds of layout).
constexpr qsizetype kMaxDocumentChars = qsizetype(4) << 20;
// Bytes of a plain-text file that can decode to the whole budget: three bytes a character in
// the widest of the encodings read (UTF-8), and a byte-order mark.
constexpr qsizetype kMaxPlainTextBytes = 3 * kMaxDocumentChars + 3;

// Counts what goes into one document, piece by piece, in the order it is inserted.
class TextBudget {
 public:
  // The piece as it may be inserted: long lines broken, and cut where the budget ends.
  QString fit(QStringView piece);
  // Counts an object that takes one character (a picture); false when the budget is spent.
  bool takeObject();
  bool spent() const { return total_ >= kMaxDocumentChars; }

 private:
  qsizetype total_ = 0;
  qsizetype line_ = 0;  // characters of the current line so far
};

}  // namespace richtext
