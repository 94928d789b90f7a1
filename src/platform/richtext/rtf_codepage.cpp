/*
 * Maps font character sets to code pages and decodes bytes of those code pages into text. The
 * decoder takes the cheapest way that fits: ASCII directly, 932 through the codec, the others
 * through a converter made on first use and kept.
 */
#include "platform/richtext/rtf_codepage.h"

#include "platform/os/codec.h"

namespace richtext {

namespace {

struct CharsetCodePage {
  int charset;
  int codePage;
};

constexpr CharsetCodePage kCharsets[] = {
    {0, 1252},   {2, 1252},   {77, 10000}, {128, 932},  {129, 949},  {134, 936},
    {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437},
};

constexpr LeadByteTable makeLeadBytes(int first1, int last1, int first2, int last2) {
  LeadByteTable table{};
  for (int c = first1; c <= last1; ++c) table[c] = true;
  for (int c = first2; c <= last2; ++c) table[c] = true;
  return table;
}

constexpr LeadByteTable kShiftJisLeads = makeLeadBytes(0x81, 0x9F, 0xE0, 0xFC);
// The second range, 0 to -1, is empty: its loop does not run.
constexpr LeadByteTable kEastAsianLeads = makeLeadBytes(0x81, 0xFE, 0, -1);

QByteArray converterName(int codePage) {
  switch (codePage) {
    case 437: return "ibm-437";
    case 850: return "ibm-850";
    case 10000: return "macintosh";
    default: return "windows-" + QByteArray::number(codePage);
  }
}

bool isAscii(const QByteArray& bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

int codePageForCharset(int charset, int documentCodePage) {
  for (const auto& entry : kCharsets)
    if (entry.charset == charset) return entry.codePage;
  // Character set 1, for example, has no entry and gets the document's code page.
  return documentCodePage;
}

const LeadByteTable* leadBytes(int codePage) {
  switch (codePage) {
    case 932: return &kShiftJisLeads;
    case 936:
    case 949:
    case 950: return &kEastAsianLeads;
    default: return nullptr;
  }
}

QString CodePageDecoder::decode(int codePage, const QByteArray& bytes) {
  // Every code page read here keeps ASCII as it is.
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  if (codePage == 932) return os::decodeCp932(bytes);
  QStringDecoder* decoder = decoderFor(codePage);
  if (!decoder) return QString::fromLatin1(bytes);
  return decoder->decode(bytes);
}

QStringDecoder* CodePageDecoder::decoderFor(int codePage) {
  auto it = decoders_.find(codePage);
  if (it == decoders_.end()) {
    // Stateless, so a character cut off at the end of one call does not affect the next.
    QStringDecoder decoder(converterName(codePage).constData(), QStringConverter::Flag::Stateless);
    // An unknown code page shares the entry of 1252. The second test ends the recursion if even
    // that converter is missing; decode then falls back to Latin-1.
    if (!decoder.isValid() && codePage != kDefaultCodePage) return decoderFor(kDefaultCodePage);
    it = decoders_.emplace(codePage, std::move(decoder)).first;
  }
  // The pointer stays valid when converters are added later, as a std::map does not move its
  // elements.
  return it->second.isValid() ? &it->second : nullptr;
}

}  // namespace richtext
