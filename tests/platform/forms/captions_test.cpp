// How captions and frames are drawn at their design geometry, and the one font they use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"

TEST(Fonts, TheDesignFontDrawsLatinKanaAndHalfWidthKanaInOneFace) {
  forms::installFontSubstitutes();
  forms::installDesignFont();
  // One face for every character: none falls back to a face of another size or another
  // "\" (the fallback's backslash and the design face's yen sign side by side).
  const QRawFont face = QRawFont::fromFont(QApplication::font());
  for (const QChar c : QStringLiteral("拡張子変換ﾂｰﾙ 644ﾊﾞｲﾄ c:\\ピクチャ\\旅行 Quor(&A)")) {
    if (c.isSpace()) continue;
    EXPECT_TRUE(face.supportsCharacter(c))
        << face.familyName().toStdString() << " U+" << std::hex << int(c.unicode());
  }
}
