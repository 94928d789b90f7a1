#include "core/binangsdl_hex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/os/memadvice.h"

namespace quor::angshex {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

constexpr std::array<int8_t, 256> kValues = [] {
  std::array<int8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    t[c] = c >= '0' && c <= '9'   ? int8_t(c - '0')
           : c >= 'A' && c <= 'F' ? int8_t(c - 'A' + 10)
           : c >= 'a' && c <= 'f' ? int8_t(c - 'a' + 10)
                                  : int8_t(-1);
  }
  return t;
}();

inline int8_t valueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

// The two digits of every byte value with the shift applied, as they lie in memory.
std::array<uint16_t, 256> pairTable(int shift) {
  std::array<uint16_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    const char pair[2] = {digitChar((b >> 4) + shift), digitChar((b & 15) + shift)};
    std::memcpy(&t[b], pair, 2);
  }
  return t;
}

// Sixteen bytes at a time where the processor has SSE2: the digits are computed, not looked
// up, so a block costs a few instructions instead of a few per byte.
constexpr qsizetype kBlock = 16;

#if defined(__SSE2__)
qsizetype wholeBlocks(qsizetype n) { return n / kBlock; }

__m128i digitsOf(__m128i values) {
  const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(values, _mm_set1_epi8(9)), _mm_set1_epi8(7));
  return _mm_add_epi8(_mm_add_epi8(values, _mm_set1_epi8('0')), letters);
}

void encodeBlock(const char* src, char* dst, int shift) {
  const __m128i nibble = _mm_set1_epi8(15), raise = _mm_set1_epi8(char(shift & 15));
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i high =
      _mm_and_si128(_mm_add_epi8(_mm_and_si128(_mm_srli_epi16(x, 4), nibble), raise), nibble);
  const __m128i low = _mm_and_si128(_mm_add_epi8(_mm_and_si128(x, nibble), raise), nibble);
  const __m128i h = digitsOf(high), l = digitsOf(low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(h, l));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), _mm_unpackhi_epi8(h, l));
}

// The values of sixteen digits; `invalid` collects the lanes that are no digit.
__m128i valuesOf(__m128i c, __m128i& invalid) {
  const __m128i d = _mm_sub_epi8(c, _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
  const __m128i l = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(l, _mm_set1_epi8(5)), l);
  invalid =
      _mm_or_si128(invalid, _mm_xor_si128(_mm_or_si128(isDigit, isLetter), _mm_set1_epi8(-1)));
  return _mm_or_si128(_mm_and_si128(d, isDigit),
                      _mm_and_si128(_mm_add_epi8(l, _mm_set1_epi8(10)), isLetter));
}

// Eight digit pairs, lowered by the shift, as eight bytes in the low halves of 16-bit lanes.
__m128i pairsOf(__m128i c, __m128i lower, __m128i& invalid) {
  const __m128i v = _mm_and_si128(_mm_sub_epi8(valuesOf(c, invalid), lower), _mm_set1_epi8(15));
  return _mm_or_si128(_mm_and_si128(_mm_slli_epi16(v, 4), _mm_set1_epi16(0xF0)),
                      _mm_srli_epi16(v, 8));
}

bool decodeBlocks(const char* src, qsizetype blocks, char* dst, int shift) {
  const __m128i lower = _mm_set1_epi8(char(shift & 15));
  __m128i invalid = _mm_setzero_si128();
  for (qsizetype k = 0; k < blocks; ++k) {
    const char* in = src + 2 * k * kBlock;
    const __m128i a =
        pairsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), lower, invalid);
    const __m128i b =
        pairsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16)), lower, invalid);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k * kBlock), _mm_packus_epi16(a, b));
  }
  return _mm_movemask_epi8(invalid) == 0;
}

// The digit check of valuesOf alone, sixteen characters at a time.
bool blocksAreDigits(const char* text, qsizetype blocks) {
  __m128i invalid = _mm_setzero_si128();
  for (qsizetype k = 0; k < blocks; ++k)
    valuesOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + k * kBlock)), invalid);
  return _mm_movemask_epi8(invalid) == 0;
}
#else
qsizetype wholeBlocks(qsizetype) { return 0; }
void encodeBlock(const char*, char*, int) {}
bool decodeBlocks(const char*, qsizetype, char*, int) { return true; }
bool blocksAreDigits(const char*, qsizetype) { return true; }
#endif

}  // namespace

int digitValue(char c) { return valueOf(c); }

char digitChar(int value) { return kDigits[value & 15]; }

bool allDigits(const QByteArray& text) {
  const qsizetype blocks = wholeBlocks(text.size());
  int8_t bad = 0;
  for (qsizetype i = blocks * kBlock; i < text.size(); ++i) bad |= valueOf(text[i]);
  return bad >= 0 && blocksAreDigits(text.constData(), blocks);
}

void writeHex(const char* src, qsizetype n, char* dst, int shift) {
  // Backwards: byte i lands at 2i, never on a byte still to be read when dst >= src.
  const qsizetype blocks = wholeBlocks(n);
  const auto table = pairTable(shift);
  for (qsizetype i = n - 1; i >= blocks * kBlock; --i) {
    std::memcpy(dst + 2 * i, &table[static_cast<unsigned char>(src[i])], 2);
  }
  for (qsizetype k = blocks - 1; k >= 0; --k)
    encodeBlock(src + k * kBlock, dst + 2 * k * kBlock, shift);
}

bool readHex(const char* src, qsizetype n, char* dst, int shift) {
  // Forwards: pair i lands at i, behind every pair still to be read when dst <= src.
  const qsizetype blocks = wholeBlocks(n);
  bool ok = decodeBlocks(src, blocks, dst, shift);
  int8_t bad = 0;
  for (qsizetype i = blocks * kBlock; i < n; ++i) {
    const int8_t high = valueOf(src[2 * i]);
    const int8_t low = valueOf(src[2 * i + 1]);
    bad |= high | low;
    dst[i] = static_cast<char>((((high - shift) & 15) << 4) | ((low - shift) & 15));
  }
  return ok && bad >= 0;
}

bool shiftDigits(char* text, qsizetype n, int shift) {
  int8_t bad = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const int8_t v = valueOf(text[i]);
    bad |= v;
    text[i] = digitChar(v + shift);
  }
  return bad >= 0;
}

// A large buffer asks for huge pages, which are far cheaper to fault in. A buffer read with
// room for its growth was advised before the file came in; the advice then changes nothing.
void growFor(QByteArray& buffer, qsizetype size) {
  buffer.resize(size);
  os::adviseHugePages(buffer.data(), size);
}

void bytesToHex(QByteArray& bytes) {
  const qsizetype n = bytes.size();
  growFor(bytes, 2 * n);
  char* p = bytes.data();
  writeHex(p, n, p, 0);
}

HexDecoder::HexDecoder(QByteArray& text) : text_(text.data()), size_(text.size() / 2) {}

QByteArrayView HexDecoder::next() {
  const qsizetype n = std::min(kPiece, size_ - done_);
  char* piece = text_ + done_;
  readHex(text_ + 2 * done_, n, piece, 0);
  done_ += n;
  return {piece, n};
}

}  // namespace quor::angshex
