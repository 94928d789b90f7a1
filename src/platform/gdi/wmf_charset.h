#pragma once
// Text in metafiles is stored in the code page of the font's character set.
#include <QByteArray>
#include <QString>
#include <vector>

namespace gdi::wmf {

// One character's bytes: one, or two for a lead byte of a double-byte code page.
struct TextUnit {
  QString text;
  int firstByte = 0;
  int byteCount = 0;
};

// Decodes text of a font's character set. The Japanese set (128), the default and the OEM set
// use the system code page 932; the others their own code page, Latin-1 where none is known.
QString decodeCharsetText(const QByteArray& bytes, int charset);

// The same, split into characters with the bytes each came from (for per-byte advances).
std::vector<TextUnit> splitCharsetText(const QByteArray& bytes, int charset);

}  // namespace gdi::wmf
