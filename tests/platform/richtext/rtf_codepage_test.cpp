// Code pages of RTF text: the document's \ansicpg, each font's \fcharset or \cpg, double-byte
// pairs, raw double-byte bytes whose second byte is a "\".
#include <gtest/gtest.h>

#include "rtf_test_support.h"

using namespace rtftest;

namespace {

struct CodePageCase {
  const char* name;
  QByteArray rtf;
  QString expected;
};

// GoogleTest finds this function through the namespace of its argument and then prints a failing
// case by name instead of as raw bytes.
void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class RtfCodePage : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(RtfCodePage, DecodesText) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, GetParam().rtf, {}));
  EXPECT_EQ(doc.toPlainText(), GetParam().expected);
}

// Builds a 1252 document whose font f1 carries the entry under test. The entry is joined straight
// to \f1, so it has to start with a backslash. The text before the group uses f0 and must read
// café in each case, which shows that f1's code page does not leak out of its group.
QByteArray withFont(const QByteArray& fontEntry, const QByteArray& text) {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1" + fontEntry +
         " X;}}caf\\'e9 {\\f1 " + text + "}}";
}

// The raw pair 83 5C is ソ, and its second byte is a backslash: a reader that looked for control
// words before pairing bytes would break it. A pair may also mix forms, as \'82 followed by the
// raw byte A0 gives あ, or end in an ASCII letter, as A7 41 gives 你. Charset 1 leaves the choice to
// the document's \ansicpg, while charset 0 means 1252 even in a 932 document, so E9 is é there.
const CodePageCase kCases[] = {
    {"AnsiCpg932HexPairs", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'93\\'fa\\'96\\'7b}",
     QString::fromUtf8("あ日本")},
    {"AnsiCpg932DefaultCharsetFont",
     "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset1 X;}}\\'82\\'a0}",
     QString::fromUtf8("あ")},
    {"Charset128FontIn1252Document", withFont("\\fcharset128", "\\'82\\'a0"),
     QString::fromUtf8("café あ")},
    {"RawShiftJisWithBackslashTrail", withFont("\\fcharset128", "\x83\x5c\x93\xfa"),
     QString::fromUtf8("café ソ日")},
    {"HexLeadRawTrail", "{\\rtf1\\ansicpg932 \\'82\xa0}", QString::fromUtf8("あ")},
    {"AnsiCharsetIn932Document",
     "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset0 A;}}\\f0\\'e9}", QString::fromUtf8("é")},
    {"Greek", withFont("\\fcharset161", "\\'e1"), QString::fromUtf8("café α")},
    {"Cyrillic", withFont("\\fcharset204", "\\'e0"), QString::fromUtf8("café а")},
    {"CentralEuropean", withFont("\\fcharset238", "\\'b9"), QString::fromUtf8("café ą")},
    {"Turkish", withFont("\\fcharset162", "\\'fd"), QString::fromUtf8("café ı")},
    {"Hebrew", withFont("\\fcharset177", "\\'e0"), QString::fromUtf8("café א")},
    {"Arabic", withFont("\\fcharset178", "\\'c7"), QString::fromUtf8("café ا")},
    {"Baltic", withFont("\\fcharset186", "\\'e0"), QString::fromUtf8("café ą")},
    {"Thai", withFont("\\fcharset222", "\\'a1"), QString::fromUtf8("café ก")},
    {"SimplifiedChinese", withFont("\\fcharset134", "\\'c4\\'e3"), QString::fromUtf8("café 你")},
    {"TraditionalChinese", withFont("\\fcharset136", "\\'a7\\'41"), QString::fromUtf8("café 你")},
    {"Korean", withFont("\\fcharset129", "\\'b0\\'a1"), QString::fromUtf8("café 가")},
    {"FontCodePageWord", withFont("\\cpg1251", "\\'e0"), QString::fromUtf8("café а")},
    {"UnknownCodePageReadsAs1252", "{\\rtf1\\ansicpg4242 \\'e9}", QString::fromUtf8("é")},
};

// The case names become parts of test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RtfCodePage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The document gives no \ansicpg, so only \fcharset128 can tell how to read the font's name,
// itself written in double-byte pairs. The text has no \f word either and gets the font through
// \deff0.
TEST(RtfCodePageFonts, FontNamesDecodeInTheirOwnCharset) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc,
                                "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
                                "\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}\\'82\\'a0}",
                                {}));
  EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("あ"));
  EXPECT_EQ(familyOf(formatOf(doc, QString::fromUtf8("あ"))), QString::fromUtf8("ＭＳ 明朝"));
}

}  // namespace
