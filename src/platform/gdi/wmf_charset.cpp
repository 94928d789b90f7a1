/*
 * Turns metafile text bytes into Unicode, choosing the decoder by the font's character set.
 * Splitting finds character boundaries by lead byte and decodes each piece on its own.
 */
#include "platform/gdi/wmf_charset.h"

#include <QStringDecoder>

#include "platform/os/codec.h"

namespace gdi::wmf {

namespace {

enum Charset {
  csAnsi = 0,
  csDefault = 1,
  csSymbol = 2,
  csShiftJis = 128,
  csHangul = 129,
  csGb2312 = 134,
  csBig5 = 136,
  csOem = 255,
};

bool usesSystemCodePage(int charset) {
  return charset == csShiftJis || charset == csDefault || charset == csOem;
}

const char* codecName(int charset) {
  switch (charset) {
    case csAnsi: return "windows-1252";
    case csHangul: return "windows-949";
    case csGb2312: return "GBK";
    case csBig5: return "Big5";
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    default: return nullptr;  // symbol fonts and unknown sets: the bytes as Latin-1
  }
}

bool isLeadByte(unsigned char c, int charset) {
  // The gap from 0xA0 to 0xDF is left out because code page 932 keeps its single-byte katakana
  // there.
  if (usesSystemCodePage(charset)) return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  if (charset == csHangul || charset == csGb2312 || charset == csBig5) {
    return c >= 0x81 && c <= 0xFE;
  }
  return false;
}

}  // namespace

QString decodeCharsetText(const QByteArray& bytes, int charset) {
  if (usesSystemCodePage(charset)) return os::decodeCp932(bytes);
  if (const char* name = codecName(charset)) {
    // An invalid decoder, for a codec Qt does not offer, falls through to Latin-1.
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    if (decoder.isValid()) return decoder.decode(bytes);
  }
  return QString::fromLatin1(bytes);
}

std::vector<TextUnit> splitCharsetText(const QByteArray& bytes, int charset) {
  std::vector<TextUnit> units;
  const int n = int(bytes.size());
  for (int i = 0; i < n;) {
    // A lead byte that ends the text has no partner and becomes a unit of one byte. In set 128 the
    // bytes 82 A0 41 give two units: bytes 0 and 1, then byte 2.
    const int len = (i + 1 < n && isLeadByte(uchar(bytes[i]), charset)) ? 2 : 1;
    units.push_back(TextUnit{decodeCharsetText(bytes.mid(i, len), charset), i, len});
    i += len;
  }
  return units;
}

}  // namespace gdi::wmf
