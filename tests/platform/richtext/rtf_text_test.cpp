// The text an RTF document shows: characters, escapes, \u with its fallback, skipped
// destinations, bounds of the group nesting.
#include <gtest/gtest.h>

#include "rtf_test_support.h"

using namespace rtftest;

namespace {

struct TextCase {
  const char* name;
  // A QByteArray rather than a C string, so that a body can contain a NUL byte when its length is
  // given.
  QByteArray body;  // inside the document group, after the font table
  QString expected;
};

// GoogleTest finds this through the namespace of TextCase and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ShowsExpectedText) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc(GetParam().body), {}));
  EXPECT_EQ(textOf(doc), GetParam().expected);
}

const TextCase kTextCases[] = {
    {"Plain", "Hello world", "Hello world"},
    {"ParagraphsAndLastMarkIsTheBoxOwn", "one\\par two\\par\r\n", "one\ntwo"},
    {"EmptyParagraphsKept", "a\\par\\par b\\par", "a\n\nb"},
    {"BackslashNewlineIsParagraph", "a\\\nb", "a\nb"},
    {"TabAndLineBreak", "a\\tab b\\line c", "a\tb\vc"},
    {"LineEndsInSourceIgnored", "ab\r\ncd\n", "abcd"},
    {"ControlSymbols", "\\\\ \\{ \\}", "\\ { }"},
    {"SpecialCharacters", "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
     QString::fromUtf8("—–•‘’“”")},
    {"NonBreakingAndOptionalHyphens", "a\\~b\\-c\\_d", QString::fromUtf8("a\u00A0b\u00ADc\u2011d")},
    {"UnicodeWithDefaultFallbackOfOne", "\\u12354?x", QString::fromUtf8("あx")},
    {"UnicodeUc0HasNoFallback", "\\uc0\\u12354 x", QString::fromUtf8("あx")},
    {"UnicodeUc2SkipsHexPair", "\\uc2\\u12354\\'82\\'a0x", QString::fromUtf8("あx")},
    {"HexCountsAsOneSkipped", "\\u233\\'e9x", QString::fromUtf8("éx")},
    {"SkippedControlWordCharacter", "\\u8220\\ldblquote x", QString::fromUtf8("“x")},
    {"NegativeUnicode", "\\u-255?", QString::fromUtf8("！")},
    {"SurrogatePair", "\\u-10179?\\u-8704?", QString::fromUtf8("😀")},
    {"LoneSurrogateReplaced", "\\u-10179?x", QString::fromUtf8("\uFFFDx")},
    {"FallbackSkipEndsAtGroupEnd", "{\\uc3\\u233 a}b", QString::fromUtf8("éb")},
    {"UcIsGroupScoped", "{\\uc0 x}\\u233?y", QString::fromUtf8("xéy")},
    {"SkippedDestinations",
     "{\\*\\generator Gen;}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
     "{\\header H}{\\footer F}{\\*\\unknownthing U}{\\listtext L}{\\pntext P}"
     "{\\*\\bkmkstart mark}shown",
     "shown"},
    {"FieldShowsResultOnly", "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}",
     "link"},
    {"FieldInstructionWithoutStar", "{\\field{\\fldinst PAGE}{\\fldrslt 3}}", "3"},
    {"ObjectShowsResultOnly",
     "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result R}}", "R"},
    {"UprShowsUnicodeForm", "{\\upr{ansi}{\\*\\ud{\\u12354 }}}", QString::fromUtf8("あ")},
    {"UnknownDestinationWithoutStarShows", "{\\unknowngroup shown}", "shown"},
    {"HiddenText", "a{\\v hidden}b\\v c\\v0 d", "abd"},
    {"BinaryDataInTextSkipped", QByteArray("a{\\bin5 {}\\\0z}b", 15), "ab"},
    {"BinaryLengthBeyondEnd", "a\\bin2147483647 xyz", "a"},
    {"BrokenHexEscape", "a\\'zzb\\'4", "azzb"},
    {"OverlongControlWordIgnored", "a\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop b", "ab"},
    {"NumberClampedTo32Bits", "\\fs99999999999999999999 a\\u99999999999999?b", "ab"},
    {"ShpPictReadNonShpPictSkipped", "{\\*\\shppict x}{\\nonshppict y}", "x"},
};

// GoogleTest needs unique names made of letters, digits and underscores here, so a new row must
// have such a name.
INSTANTIATE_TEST_SUITE_P(Cases, RtfText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The brace that closes the outermost group ends the document, so neither the plain text nor the
// group after it shows.
TEST(RtfDocument, TextAfterTheDocumentGroupIsNotRead) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, "{\\rtf1 in}out{more}", {}));
  EXPECT_EQ(doc.toPlainText(), "in");
}

TEST(RtfDocument, NotRtfReturnsFalseAndKeepsTheDocument) {
  QTextDocument doc;
  doc.setPlainText("kept");
  // The signature must stand at byte 0 and be complete: a leading space, a byte order mark or a
  // cut-off keyword is refused. One document serves all the inputs, so a refused load that cleared
  // it would show at once.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("plain text"), QByteArray(" {\\rtf1 x}"),
                                  QByteArray("{\\rt"), QByteArray("\xEF\xBB\xBF{\\rtf1 x}")}) {
    EXPECT_FALSE(richtext::loadRtf(doc, bytes, {})) << bytes.constData();
    EXPECT_EQ(doc.toPlainText(), "kept");
  }
}

TEST(RtfDocument, TruncatedDocumentShowsItsLeadingText) {
  const QByteArray full = rtfDoc("Hello {\\b bold world}\\par next");
  QTextDocument doc;
  // The cut keeps "wor" and drops both closing braces. Text read so far must still show with the
  // formatting of its unclosed group.
  ASSERT_TRUE(richtext::loadRtf(doc, full.left(full.indexOf("world") + 3), {}));
  EXPECT_EQ(doc.toPlainText(), "Hello bold wor");
  EXPECT_EQ(formatOf(doc, "wor").fontWeight(), QFont::Bold);
  // Here the input ends on a lone backslash, with no character left to complete the control.
  ASSERT_TRUE(richtext::loadRtf(doc, "{\\rtf1 x\\", {}));
  EXPECT_EQ(doc.toPlainText(), "x");
}

// With the document group, 99 braces put "shallow" at depth 100, and 900 more put "deep" at depth
// 1000. The 999 closing braces lead back to the document group, so braces beyond the bound must
// still be counted; otherwise the group would end early and "after" would be lost.
TEST(RtfDocument, DeepNestingIsBoundedAndTextAtReadableDepthsStays) {
  // Text at depth 100 shows; text beyond the bound does not; the document goes on after.
  QByteArray body = QByteArray(99, '{') + "shallow" + QByteArray(900, '{') + "deep" +
                    QByteArray(999, '}') + "after";
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc(body), {}));
  EXPECT_EQ(doc.toPlainText(), "shallowafter");

  // A million open braces and no close: no stack growth, no recursion.
  ASSERT_TRUE(richtext::loadRtf(doc, "{\\rtf1 start" + QByteArray(1000000, '{'), {}));
  EXPECT_EQ(doc.toPlainText(), "start");
}

TEST(RtfDocument, LoadReplacesContentAndIsNotUndoable) {
  QTextDocument doc;
  doc.setPlainText("old");
  ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc("new"), {}));
  EXPECT_EQ(doc.toPlainText(), "new");
  EXPECT_FALSE(doc.isUndoAvailable());
  // Both checks are needed: a load that left undo switched off would also have nothing to undo,
  // but later edits could then not be undone.
  EXPECT_TRUE(doc.isUndoRedoEnabled());
}

}  // namespace
