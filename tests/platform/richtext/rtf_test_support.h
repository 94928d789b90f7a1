#pragma once
// Small helpers of the rich text tests: loading, and the format at a piece of text.
#include <QByteArray>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/richtext/richtext.h"

namespace rtftest {

inline QByteArray rtfDoc(const QByteArray& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}" + body + "}";
}

// The document's text with paragraph marks as "\n" and line breaks as "\v".
inline QString textOf(const QTextDocument& doc) {
  QString raw = doc.toRawText();
  raw.replace(QChar::ParagraphSeparator, u'\n');
  raw.replace(QChar::LineSeparator, u'\v');
  return raw;
}

// Format of the first character of the first occurrence of `piece`.
inline QTextCharFormat formatOf(QTextDocument& doc, const QString& piece) {
  const int at = doc.toPlainText().indexOf(piece);
  if (at < 0) return {};
  QTextCursor cursor(&doc);
  cursor.setPosition(at + 1);
  return cursor.charFormat();
}

inline QTextBlock blockWith(QTextDocument& doc, const QString& piece) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text().contains(piece)) return b;
  return {};
}

inline QString familyOf(const QTextCharFormat& f) {
  return f.fontFamilies().toStringList().value(0);
}

}  // namespace rtftest
