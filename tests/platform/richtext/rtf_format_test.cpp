// Character and paragraph formats of RTF documents, and the base format where a document
// sets none.
#include <gtest/gtest.h>

#include "rtf_test_support.h"

using namespace rtftest;

namespace {

// The font, size and colour differ from those in the tables below, so a test can tell a base value
// from one the document set.
richtext::BaseFormat base() {
  richtext::BaseFormat b;
  b.fontName = "Base Sans";
  b.pointSize = 9;
  b.color = QColor(10, 20, 30);
  return b;
}

// The document's group stays open: a test appends its text and the closing brace. The empty first
// colour entry is number 0, the automatic colour, so \cf1 is red and \cf2 is green.
const QByteArray kTables =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0 Arial{\\*\\falt Helvetica};}\\f2\\fmodern Courier New;}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";

TEST(RtfFormat, CharacterFormatsOfRuns) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc,
                                kTables +
                                    "plain {\\b bold} {\\i ital} {\\ul under\\ulnone off} "
                                    "{\\strike struck} {\\cf1 red} {\\cf2\\highlight1 green} "
                                    "{\\fs36 big} {\\f1 arial} {\\f2 courier} {\\b\\plain reset} "
                                    "{\\super up} \\b on\\b0 gone}",
                                base()));
  EXPECT_EQ(doc.toPlainText(),
            "plain bold ital underoff struck red green big arial courier reset up ongone");
  EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(doc, "plain").fontWeight(), QFont::Normal);
  EXPECT_TRUE(formatOf(doc, "ital").fontItalic());
  EXPECT_TRUE(formatOf(doc, "under").fontUnderline());
  EXPECT_FALSE(formatOf(doc, "off").fontUnderline());
  EXPECT_TRUE(formatOf(doc, "struck").fontStrikeOut());
  EXPECT_EQ(formatOf(doc, "red").foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatOf(doc, "green").foreground().color(), QColor(0, 128, 0));
  // \highlight counts in the same colour table as \cf, so 1 is red here.
  EXPECT_EQ(formatOf(doc, "green").background().color(), QColor(255, 0, 0));
  // Text without a highlight has no brush at all, rather than one filled with some default colour.
  EXPECT_EQ(formatOf(doc, "red").background().style(), Qt::NoBrush);
  // \fs counts half points, so 36 gives 18.
  EXPECT_DOUBLE_EQ(formatOf(doc, "big").fontPointSize(), 18);
  EXPECT_EQ(familyOf(formatOf(doc, "plain")), "Times New Roman");  // \deff0
  EXPECT_EQ(familyOf(formatOf(doc, "arial")), "Arial");            // \falt skipped
  EXPECT_EQ(familyOf(formatOf(doc, "courier")), "Courier New");    // entry without a group
  // \plain cancels the bold that was set just before it in the same group.
  EXPECT_EQ(formatOf(doc, "reset").fontWeight(), QFont::Normal);
  EXPECT_EQ(formatOf(doc, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatOf(doc, "on").fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(doc, "gone").fontWeight(), QFont::Normal);
}

TEST(RtfFormat, BaseFormatWhereTheDocumentSetsNone) {
  richtext::BaseFormat b = base();
  // With a bold base, \b0 has to switch off something the document itself never switched on.
  b.bold = true;
  QTextDocument doc;
  // No font table, no size, the automatic colour (entry 0) and an index beyond the table.
  ASSERT_TRUE(richtext::loadRtf(
      doc,
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}auto {\\cf0 zero} {\\cf9 nine} {\\b0 thin}}",
      b));
  for (const char* piece : {"auto", "zero", "nine"}) {
    const QTextCharFormat f = formatOf(doc, piece);
    EXPECT_EQ(familyOf(f), "Base Sans") << piece;
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 9) << piece;
    EXPECT_EQ(f.foreground().color(), QColor(10, 20, 30)) << piece;
    EXPECT_EQ(f.fontWeight(), QFont::Bold) << piece;
  }
  EXPECT_EQ(formatOf(doc, "thin").fontWeight(), QFont::Normal);
}

// The closing brace ends the last colour here in place of a semicolon. If that entry were dropped,
// \cf1 would lie beyond the table and the text would take the base colour.
TEST(RtfFormat, ColourTableWithoutFinalSeparator) {
  QTextDocument doc;
  ASSERT_TRUE(
      richtext::loadRtf(doc, "{\\rtf1{\\colortbl;\\red0\\green0\\blue255}{\\cf1 blue}}", {}));
  EXPECT_EQ(formatOf(doc, "blue").foreground().color(), QColor(0, 0, 255));
}

TEST(RtfFormat, ParagraphAlignmentAndIndents) {
  QTextDocument doc;
  // Paragraph settings stay in force after \par until \pard clears them or another word replaces
  // them. So \qr takes over from \qc without a \pard between them, and the last paragraph is free
  // of the indents only because of its \pard.
  ASSERT_TRUE(richtext::loadRtf(doc,
                                kTables + "\\pard left\\par\\pard\\qc centre\\par\\qr right\\par"
                                          "\\qj\\li1440\\ri720\\fi-360 just\\par\\pard after}",
                                base()));
  ASSERT_EQ(doc.blockCount(), 5);
  // The mask drops vertical flags, which say nothing about left or right.
  EXPECT_EQ(blockWith(doc, "left").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
  EXPECT_EQ(blockWith(doc, "centre").blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(blockWith(doc, "right").blockFormat().alignment(), Qt::AlignRight);
  const QTextBlockFormat just = blockWith(doc, "just").blockFormat();
  EXPECT_EQ(just.alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(just.leftMargin(), 96);  // one inch at 96 pixels per inch
  // RTF measures in twips, 1440 to the inch: 720 make half an inch, or 48 pixels, and \fi-360
  // moves the first line a quarter of an inch left, or -24.
  EXPECT_DOUBLE_EQ(just.rightMargin(), 48);
  EXPECT_DOUBLE_EQ(just.textIndent(), -24);
  const QTextBlockFormat after = blockWith(doc, "after").blockFormat();
  EXPECT_EQ(after.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(after.leftMargin(), 0);
}

// At its \par the paragraph is still centred, and the \pard after it comes too late to change
// that. The final \par also leaves no empty block behind, so the count is 1.
TEST(RtfFormat, LastParagraphTakesTheFormatAtItsMark) {
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc("\\qc centred\\par\\pard"), {}));
  ASSERT_EQ(doc.blockCount(), 1);
  EXPECT_EQ(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
}

}  // namespace

// A document that names thousands of fonts this system lacks: the first ones keep their
// names, the rest share the box's format, so the document holds a few hundred character
// formats, not one per font (each of which the box would look up and compare).
TEST(RtfFormat, ThousandsOfMissingFontsShareAFormat) {
  // The font table and the text grow side by side: font n is used by the word wn alone, so a
  // font's format can be found through its word.
  QByteArray table = "{\\rtf1\\ansi{\\fonttbl", text;
  for (int i = 0; i < 3000; ++i) {
    const QByteArray n = QByteArray::number(i);
    table += "{\\f" + n + " Missing Font " + n + ";}";
    text += "\\f" + n + " w" + n + " ";
  }
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, table + "}" + text + "}", base()));
  EXPECT_EQ(familyOf(formatOf(doc, "w0")), "Missing Font 0");
  // A font past the limit on missing names takes the base family, although the document names it.
  EXPECT_EQ(familyOf(formatOf(doc, "w2999")), "Base Sans");
  // The bound leaves room for the fonts that keep their names but is far below 3000, so one format
  // for each font would fail.
  EXPECT_LT(doc.allFormats().size(), 400);
}

// A document is read for a limited time: what was read by then shows, nothing after it.
TEST(RtfFormat, ReadingStopsWhenTheTimeIsUp) {
  const QByteArray rtf = "{\\rtf1\\ansi first\\par second}";
  QTextDocument doc;
  // A limit of 0 is used up before any text is read. The load still counts as a success, with an
  // empty document.
  ASSERT_TRUE(richtext::loadRtf(doc, rtf, base(), 0));
  EXPECT_EQ(doc.toPlainText(), "");
  // The same bytes load in full under the default limit, so the empty result above came from the
  // time and not from the text.
  ASSERT_TRUE(richtext::loadRtf(doc, rtf, base()));
  EXPECT_EQ(doc.toPlainText(), "first\nsecond");
}
