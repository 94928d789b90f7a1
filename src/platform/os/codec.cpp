/*
 * Converts between Unicode text and the byte forms of the program's files. encodeCp932 is the
 * strict step on which encodeCp932Lossy and encodeFileText build; they differ in what they do when
 * it returns nothing. The readers look for byte-order marks first and fall back to code page 932
 * last, since decodeCp932 returns a text for whatever bytes it gets and so cannot tell that a
 * guess was wrong.
 */
#include "platform/os/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace os {

namespace {

const char kCodePage[] = "windows-31j";
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

QByteArray encodeWithIcu(const QString& text) {
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  // Without the converter both directions use Latin-1, so they still match each other and the
  // round trip in encodeCp932 keeps its meaning.
  if (!encoder.isValid()) return text.toLatin1();
  return encoder.encode(text);
}

// Decodes text whose own byte-order mark is already gone: a U+FEFF that follows is part of
// the text (a password may begin with one) and stays.
QString decodeAfterMark(QStringConverter::Encoding encoding, const QByteArray& bytes) {
  QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

}  // namespace

QString decodeCp932(const QByteArray& bytes) {
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

std::optional<QByteArray> encodeCp932(const QString& text) {
  QByteArray bytes = encodeWithIcu(text);
  // The converter substitutes characters it cannot map; a round trip tells.
  if (decodeCp932(bytes) != text) return std::nullopt;
  return bytes;
}

QByteArray encodeCp932Lossy(const QString& text) {
  if (auto exact = encodeCp932(text)) return *exact;
  QByteArray out;
  for (const QChar c : text) {
    // Half of a surrogate pair cannot be encoded alone, so a character beyond U+FFFF comes out as
    // two "?".
    if (c.isSurrogate()) {
      out += '?';
      continue;
    }
    auto one = encodeCp932(QString(c));
    out += one ? *one : QByteArray("?");
  }
  return out;
}

QByteArray encodeFileText(const QString& text) {
  if (auto exact = encodeCp932(text)) return *exact;
  return kUtf8Bom + text.toUtf8();
}

QString decodeFileText(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Bom)) return decodeAfterMark(QStringConverter::Utf8, bytes.mid(3));
  return decodeCp932(bytes);
}

bool isValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    int extra;
    uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // Each following byte must have the form 10xxxxxx and adds six bits: E3 81 82 gives 3, then
    // 0xC1, then 0x3042.
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    // Refuses overlong forms, values beyond Unicode and surrogates, whose bit patterns passed so
    // far: C0 80 yields 0, below the minimum of 0x80 for two bytes.
    static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

QString decodePlainText(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Bom)) return decodeAfterMark(QStringConverter::Utf8, bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool little = bytes.startsWith("\xFF\xFE");
    return decodeAfterMark(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           bytes.mid(2));
  }
  if (isValidUtf8(bytes)) return QString::fromUtf8(bytes);
  return decodeCp932(bytes);
}

QString decodePlainTextHead(QByteArray head) {
  // A lead byte among the last three whose sequence the end cuts short.
  for (qsizetype back = 1; back <= 3 && back <= head.size(); ++back) {
    const auto c = static_cast<unsigned char>(head[head.size() - back]);
    if ((c & 0xC0) == 0x80) continue;
    const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // With E3 81 at the end, 81 is passed over and E3, found at back = 2, needs 3 bytes, so both
    // are dropped. E3 81 82 is complete and stays.
    if (length > back) head.chop(back);
    break;
  }
  return decodePlainText(head);
}

}  // namespace os
