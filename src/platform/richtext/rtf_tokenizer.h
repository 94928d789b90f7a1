#pragma once
// Splits RTF bytes into braces, control words and symbols, hex bytes, text runs and binary
// data. Never reads past the end; numbers are clamped to 32 bits.
#include <array>
#include <cstdint>
#include <string_view>

namespace richtext {

struct RtfToken {
  enum Kind : uint8_t { End, GroupOpen, GroupClose, Word, Symbol, HexByte, Text, Binary };
  Kind kind = End;
  std::string_view text;  // Word: its name; Text and Binary: the bytes
  int32_t param = 0;
  bool hasParam = false;
  unsigned char byte = 0;  // Symbol: the character after "\"; HexByte: the value
};

using LeadByteTable = std::array<bool, 256>;

class RtfTokenizer {
 public:
  explicit RtfTokenizer(std::string_view data) : data_(data) {}

  RtfToken next();

  // Bytes that lead a double-byte character of the active code page (nullptr: none). Such
  // a byte in plain text takes the byte after it along, even a "\", "{" or "}".
  void setLeadBytes(const LeadByteTable* table) { lead_ = table; }

 private:
  bool afterBackslash(RtfToken& token);
  RtfToken controlWord();
  RtfToken textRun();
  int32_t readNumber();

  std::string_view data_;
  size_t pos_ = 0;
  const LeadByteTable* lead_ = nullptr;
};

}  // namespace richtext
