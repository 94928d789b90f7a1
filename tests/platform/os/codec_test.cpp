#include <gtest/gtest.h>

#include "platform/os/codec.h"

using namespace os;

TEST(Codec, Cp932RoundTripAndFallback) {
  const QString japanese = QString::fromUtf8("日本語ﾊﾞｲﾄ");
  const auto bytes = encodeCp932(japanese);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->toHex(), QByteArray("93fa967b8ceacadeb2c4"));
  EXPECT_EQ(decodeCp932(*bytes), japanese);
  EXPECT_FALSE(encodeCp932(QString::fromUtf8("café")).has_value());
  EXPECT_EQ(encodeCp932Lossy(QString::fromUtf8("café")), QByteArray("caf?"));

  // File texts: code page 932 when possible, UTF-8 with a BOM otherwise; both read back.
  EXPECT_EQ(encodeFileText(japanese), *bytes);
  const QString accented = QString::fromUtf8("Ärger 日本");
  const QByteArray utf8 = encodeFileText(accented);
  EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(decodeFileText(utf8), accented);
  EXPECT_EQ(decodeFileText(*bytes), japanese);
  // A text that itself begins with U+FEFF keeps it behind the file's mark.
  const QString marked = QChar(0xFEFF) + QStringLiteral("pw");
  EXPECT_EQ(decodeFileText(encodeFileText(marked)), marked);
}

TEST(Codec, PlainTextDetection) {
  EXPECT_EQ(decodePlainText(QByteArray("\xEF\xBB\xBF"
                                       "abc")),
            "abc");
  EXPECT_EQ(decodePlainText(QString::fromUtf8("é日").toUtf8()), QString::fromUtf8("é日"));
  EXPECT_EQ(decodePlainText(QByteArray("\xFF\xFE"
                                       "a\0b\0",
                                       6)),
            "ab");
  // Only the first mark is the encoding's: a second one is a character of the text.
  EXPECT_EQ(decodePlainText(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                       "a")),
            QChar(0xFEFF) + QStringLiteral("a"));
  EXPECT_EQ(decodePlainText(QByteArray("\xFF\xFE\xFF\xFE"
                                       "a\0",
                                       6)),
            QChar(0xFEFF) + QStringLiteral("a"));
  EXPECT_EQ(decodePlainText(*encodeCp932(QString::fromUtf8("日本"))), QString::fromUtf8("日本"));
}
