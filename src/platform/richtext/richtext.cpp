/*
 * Fills a text document from RTF or plain text, both in a caller's base format. Each load holds a
 * guard that empties the document and keeps undo off until the content is in. RTF goes through the
 * reader under a time limit, while plain text is decoded and inserted in one edit.
 */
#include "platform/richtext/richtext.h"

#include <QTextCursor>
#include <QTextDocument>

#include "platform/os/codec.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/textbudget.h"

namespace richtext {

namespace {

// Replaces the document's content; the load itself is no step to undo.
class Replacement {
 public:
  // The undo setting is saved before the body turns it off.
  explicit Replacement(QTextDocument& doc) : doc_(doc), undo_(doc.isUndoRedoEnabled()) {
    doc.setUndoRedoEnabled(false);
    doc.clear();
  }
  ~Replacement() { doc_.setUndoRedoEnabled(undo_); }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

 private:
  QTextDocument& doc_;
  bool undo_;
};

}  // namespace

QTextCharFormat charFormat(const BaseFormat& base) {
  QTextCharFormat f;
  if (!base.fontName.isEmpty()) f.setFontFamilies(QStringList{base.fontName});
  if (base.pointSize > 0) f.setFontPointSize(base.pointSize);
  f.setForeground(base.color);
  f.setFontWeight(base.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(base.italic);
  f.setFontUnderline(base.underline);
  f.setFontStrikeOut(base.strikeOut);
  return f;
}

bool loadRtf(QTextDocument& doc, const QByteArray& rtf, const BaseFormat& base,
             int maxMilliseconds) {
  // Checked before the guard exists, since its constructor already clears the document.
  if (!rtf.startsWith("{\\rtf")) return false;
  Replacement replacement(doc);
  RtfReader reader(std::string_view(rtf.constData(), size_t(rtf.size())), doc, base);
  reader.read(maxMilliseconds);
  // True even when time ran out or the RTF was damaged.
  return true;
}

void loadPlainText(QTextDocument& doc, const QByteArray& bytes, const BaseFormat& base, bool head) {
  const QString text = head ? os::decodePlainTextHead(bytes) : os::decodePlainText(bytes);
  Replacement replacement(doc);
  const QTextCharFormat format = charFormat(base);
  QTextCursor cursor(&doc);
  cursor.beginEditBlock();
  // Gives the block the base format even when there is no text to insert.
  cursor.setBlockCharFormat(format);
  cursor.insertText(TextBudget().fit(text), format);
  cursor.endEditBlock();
}

}  // namespace richtext
