#pragma once
// Hexadecimal texts of the password file cipher, kept as ASCII digits in a QByteArray. The
// passes work on one buffer in place, so a large file never needs a second copy of itself.
#include <QByteArray>
#include <QByteArrayView>

namespace quor::angshex {

// The value of a hexadecimal digit of either case, or -1.
int digitValue(char c);
// The upper-case digit of a value, taken modulo 16.
char digitChar(int value);

// True when every character is a hexadecimal digit.
bool allDigits(const QByteArray& text);

// Writes the upper-case hex text of src[0, n), every digit raised by `shift` modulo 16, to
// dst[0, 2n). The ranges may overlap when dst >= src (it walks backwards).
void writeHex(const char* src, qsizetype n, char* dst, int shift);

// Reads n digit pairs from src, every digit lowered by `shift` modulo 16, as n bytes into
// dst. The ranges may overlap when dst <= src. False when a character is not a digit (dst
// then holds garbage).
bool readHex(const char* src, qsizetype n, char* dst, int shift);

// Raises every digit of text[0, n) by `shift` modulo 16, written in upper case; false when a
// character is not a digit.
bool shiftDigits(char* text, qsizetype n, int shift);

// Resizes a buffer that a pass is about to fill.
void growFor(QByteArray& buffer, qsizetype size);

// The bytes become their upper-case hex text (twice as long), in place when the buffer has
// the room.
void bytesToHex(QByteArray& bytes);

// The bytes of a text of digits only, made in place a piece at a time: each piece can go on
// (to a file) while it is still in the cache. The text must outlive the decoder.
class HexDecoder {
 public:
  explicit HexDecoder(QByteArray& text);
  // The next piece of bytes, in the front of the text; empty after the last.
  QByteArrayView next();

 private:
  static constexpr qsizetype kPiece = 256 * 1024;
  char* text_;
  qsizetype size_;
  qsizetype done_ = 0;
};

}  // namespace quor::angshex
