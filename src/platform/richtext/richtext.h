#pragma once
// Loading the rich text box's document: RTF through our reader, plain text through the
// plain-text decoding of the codec.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;

namespace richtext {

// The character format of what is loaded next (the rich text box's selection format). RTF
// text takes it wherever the document sets no format of its own.
struct BaseFormat {
  QString fontName;  // empty: the document's default font
  double pointSize = 9;
  QColor color = Qt::black;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

QTextCharFormat charFormat(const BaseFormat& base);

// Replaces the document's content by the RTF document. A damaged document shows what could
// be read. Returns false, leaving the document as it was, when the bytes do not start with
// "{\rtf".
// A document is read for at most `maxMilliseconds`; what was read by then is shown.
constexpr int kMaxRtfLoadMilliseconds = 10000;
// Bytes of an RTF file that are read; a larger file shows what its beginning holds.
constexpr qsizetype kMaxRtfBytes = qsizetype(64) << 20;
bool loadRtf(QTextDocument& doc, const QByteArray& rtf, const BaseFormat& base,
             int maxMilliseconds = kMaxRtfLoadMilliseconds);

// Replaces the document's content by the text (decoded as os::decodePlainText does) in the
// base format, as much of it as the text budget holds. `head`: the bytes are the beginning
// of a longer file.
void loadPlainText(QTextDocument& doc, const QByteArray& bytes, const BaseFormat& base,
                   bool head = false);

}  // namespace richtext
