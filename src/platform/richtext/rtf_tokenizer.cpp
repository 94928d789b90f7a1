#include "platform/richtext/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace richtext {

namespace {

constexpr size_t kMaxWordLength = 32;

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int hexValue(unsigned char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Bytes that end a text run. Line ends and other control bytes carry no text in RTF; the
// tab is kept as text.
constexpr std::array<bool, 256> makeStops() {
  std::array<bool, 256> stops{};
  for (int c = 0; c < 0x20; ++c) stops[c] = c != '\t';
  stops['\\'] = stops['{'] = stops['}'] = true;
  return stops;
}
constexpr std::array<bool, 256> kStops = makeStops();

}  // namespace

RtfToken RtfTokenizer::next() {
  RtfToken token;
  while (pos_ < data_.size()) {
    const auto c = static_cast<unsigned char>(data_[pos_]);
    if (c == '{' || c == '}') {
      ++pos_;
      token.kind = c == '{' ? RtfToken::GroupOpen : RtfToken::GroupClose;
      return token;
    }
    if (c == '\\') {
      ++pos_;
      if (afterBackslash(token)) return token;
      continue;
    }
    if (kStops[c]) {
      ++pos_;
      continue;
    }
    return textRun();
  }
  return token;
}

// Reads what follows a backslash; false when it yields no token (a broken hex escape).
bool RtfTokenizer::afterBackslash(RtfToken& token) {
  if (pos_ >= data_.size()) return false;
  const auto c = static_cast<unsigned char>(data_[pos_]);
  if (isLetter(c)) {
    token = controlWord();
    return true;
  }
  ++pos_;
  if (c != '\'') {
    token.kind = RtfToken::Symbol;
    token.byte = c == '\r' ? '\n' : c;
    return true;
  }
  const int high = pos_ < data_.size() ? hexValue(data_[pos_]) : -1;
  if (high < 0) return false;
  ++pos_;
  const int low = pos_ < data_.size() ? hexValue(data_[pos_]) : -1;
  if (low < 0) return false;
  ++pos_;
  token.kind = RtfToken::HexByte;
  token.byte = static_cast<unsigned char>(high * 16 + low);
  return true;
}

RtfToken RtfTokenizer::controlWord() {
  RtfToken token;
  token.kind = RtfToken::Word;
  const size_t start = pos_;
  while (pos_ < data_.size() && isLetter(data_[pos_])) ++pos_;
  // An overlong name is no control word we know; it keeps all its letters so that none of
  // them becomes text.
  token.text = data_.substr(start, std::min(pos_ - start, kMaxWordLength + 1));
  const bool negative = pos_ + 1 < data_.size() && data_[pos_] == '-' && isDigit(data_[pos_ + 1]);
  if (negative || (pos_ < data_.size() && isDigit(data_[pos_]))) {
    if (negative) ++pos_;
    token.hasParam = true;
    const int32_t magnitude = readNumber();
    token.param = negative ? -magnitude : magnitude;
  }
  if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
  if (token.text == "bin") {
    const size_t length = token.hasParam && token.param > 0 ? size_t(token.param) : 0;
    token.kind = RtfToken::Binary;
    token.text = data_.substr(pos_, std::min(length, data_.size() - pos_));
    pos_ += token.text.size();
  }
  return token;
}

// Decimal digits at the position, clamped to the largest 32-bit value.
int32_t RtfTokenizer::readNumber() {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  while (pos_ < data_.size() && isDigit(data_[pos_])) {
    value = std::min(kMax, value * 10 + (data_[pos_] - '0'));
    ++pos_;
  }
  return static_cast<int32_t>(value);
}

RtfToken RtfTokenizer::textRun() {
  RtfToken token;
  token.kind = RtfToken::Text;
  const size_t start = pos_;
  const size_t size = data_.size();
  while (pos_ < size) {
    const auto c = static_cast<unsigned char>(data_[pos_]);
    if (lead_ && (*lead_)[c] && pos_ + 1 < size &&
        static_cast<unsigned char>(data_[pos_ + 1]) >= 0x40) {
      pos_ += 2;
      continue;
    }
    if (kStops[c]) break;
    ++pos_;
  }
  token.text = data_.substr(start, pos_ - start);
  return token;
}

}  // namespace richtext
