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

namespace {

// Rows of a picture of the widget holding a pixel darker than the background.
std::vector<int> inkedRows(QWidget* widget) {
  const QImage shot = widget->grab().toImage();
  std::vector<int> rows;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 100) {
        rows.push_back(y);
        break;
      }
  return rows;
}

}  // namespace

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

TEST(Label, AWrappedListWithoutBlanksBreaksAfterItsSeparators) {
  forms::Form form;
  forms::Label label;
  const double tpp = forms::Screen::TwipsPerPixelX();
  label.create(form, 0, 0, 100 * tpp, 60 * tpp,
               QStringLiteral("*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.tif;*.tiff"));
  label.setWordWrap(true);
  form.Show();
  // The list runs on below the first line instead of off the label's right edge.
  const std::vector<int> rows = inkedRows(label.widget());
  ASSERT_FALSE(rows.empty());
  EXPECT_GT(rows.back() - rows.front(), label.widget()->fontMetrics().height() + 2);
}

TEST(Label, AWrappedCaptionLongerThanItsLinesIsCondensedToFitWhole) {
  forms::Form form;
  forms::Label label;
  // Two lines of room (100 x 28 pixels) for 19 kana of 12 pixels: three lines at the font's
  // own width, two from 80 % on.
  const double tpp = forms::Screen::TwipsPerPixelX();
  label.create(form, 0, 0, 100 * tpp, 28 * tpp, QString(19, QChar(u'あ')));
  label.setWordWrap(true);
  form.Show();
  EXPECT_LT(label.widget()->font().stretch(), 100);
  EXPECT_GE(label.widget()->font().stretch(), 75);
  // A caption set by the program that could fit only squeezed far keeps the font's width.
  label.setCaption(QString(60, QChar(u'あ')));
  EXPECT_TRUE(QTest::qWaitFor([&] { return label.widget()->font().stretch() == 100; }, 5000));
}

TEST(Form, AFixedBorderHoldsTheSizeTheProgramGivesAgainstDragging) {
  const double tpp = forms::Screen::TwipsPerPixelX();
  for (int style : {forms::bsFixedSingle, forms::bsFixedDialog, forms::bsFixedToolWindow,
                    forms::bsSizable, forms::bsSizableToolWindow}) {
    SCOPED_TRACE(style);
    const bool fixed = style == forms::bsFixedSingle || style == forms::bsFixedDialog ||
                       style == forms::bsFixedToolWindow;
    forms::Form form;
    form.setDesignClientSize(3000, 2000);
    form.setBorderStyle(style);
    form.Show();
    QWidget* window = form.window();
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), fixed);
    // The program still sizes it, and the new size is held in turn.
    form.setWidth(4500);
    EXPECT_NEAR(form.Width(), 4500, tpp);
    const QSize given = window->size();
    window->resize(given + QSize(40, 40));  // what a drag on the border asks for
    EXPECT_EQ(window->size() == given, fixed);
  }
}
