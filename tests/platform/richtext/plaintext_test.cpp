// Plain text in the rich text box: the codec's detection, lines as paragraphs, the base
// format.
#include <gtest/gtest.h>

#include "platform/os/codec.h"
#include "rtf_test_support.h"

using namespace rtftest;

namespace {

// The loader is given bytes without the name of their encoding, so it has to tell the forms apart
// itself.
TEST(PlainText, DecodesEachForm) {
  const QString text = QString::fromUtf8("日本語 text é");
  const QString japanese = QString::fromUtf8("日本語 text ｶﾅ");
  // The UTF-16 bytes are the string's own code units, which are little-endian only on a
  // little-endian host. The code page 932 case has its own text because é has no code there.
  const struct {
    const char* name;
    QByteArray bytes;
    QString expected;
  } cases[] = {
      {"utf-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8(), text},
      {"utf-8", text.toUtf8(), text},
      {"utf-16 LE with BOM",
       QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
       text},
      {"code page 932", *os::encodeCp932(japanese), japanese},
  };
  for (const auto& c : cases) {
    QTextDocument doc;
    richtext::loadPlainText(doc, c.bytes, {});
    EXPECT_EQ(doc.toPlainText(), c.expected) << c.name;
  }
}

TEST(PlainText, LinesInTheBaseFormatAndReplacingTheContent) {
  richtext::BaseFormat base;
  base.fontName = "Base Sans";
  base.pointSize = 9;
  base.color = QColor(1, 2, 3);
  base.italic = true;
  QTextDocument doc;
  // Bold text goes in first, so the normal weight checked below also shows that the old format is
  // gone.
  ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc("{\\b rich}"), {}));
  // Both \r\n and \n end a line, and RTF words in plain text stay ordinary characters.
  richtext::loadPlainText(doc, "one\r\ntwo\nthree\t{\\b not rtf}", base);
  EXPECT_EQ(doc.blockCount(), 3);
  EXPECT_EQ(doc.toPlainText(), "one\ntwo\nthree\t{\\b not rtf}");
  for (const char* piece : {"one", "three", "not"}) {
    const QTextCharFormat f = formatOf(doc, piece);
    EXPECT_EQ(familyOf(f), "Base Sans");
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 9);
    EXPECT_EQ(f.foreground().color(), QColor(1, 2, 3));
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.fontWeight(), QFont::Normal);
  }
  // An undo step left by the load would let the user bring the replaced text back.
  EXPECT_FALSE(doc.isUndoAvailable());
}

}  // namespace
