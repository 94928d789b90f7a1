#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "platform/gdi/stretchblt.h"

namespace {

// Four coloured quadrants, so a copy shows where each part of the source went.
QImage quadrants(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h / 2, Qt::red);
  p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
  p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
  return img;
}

QImage shown(forms::Image& image) {
  QImage out(image.widget()->size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  image.render(p);
  return out;
}

}  // namespace

TEST(Image, StretchOffTakesTheNaturalSizeStretchOnKeepsItsOwn) {
  forms::Form f;
  forms::Image img;
  img.create(f, 0, 0, 3000, 3000);
  const double tpp = forms::Screen::TwipsPerPixelX();
  const auto pic = gdi::Picture::fromImage(quadrants(40, 20));

  img.setPicture(pic);  // Stretch off: the control takes the picture's size
  EXPECT_DOUBLE_EQ(img.Width(), 40 * tpp);
  EXPECT_DOUBLE_EQ(img.Height(), 20 * tpp);

  img.setStretch(true);
  img.Move(0, 0, 100 * tpp, 100 * tpp);
  img.setPicture(pic);  // Stretch on: the size stays, the picture fills it
  EXPECT_DOUBLE_EQ(img.Width(), 100 * tpp);
  QImage out = shown(img);
  EXPECT_EQ(out.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(90, 90), QColor(Qt::yellow));
  EXPECT_EQ(out.pixelColor(90, 10), QColor(Qt::green));

  // Off and on again: back to the natural size, still stretching into it.
  img.setStretch(false);
  img.setStretch(true);
  EXPECT_DOUBLE_EQ(img.Width(), 40 * tpp);
  EXPECT_TRUE(img.Stretch());

  // No picture leaves the size alone.
  img.setStretch(false);
  img.Move(0, 0, 600, 600);
  img.setPicture(gdi::Picture());
  EXPECT_DOUBLE_EQ(img.Width(), 600);
}

TEST(Image, ClickOnTheLeftButtonOnlyAndMouseUpForEvery) {
  forms::Form f;
  forms::Image img;
  img.create(f, 0, 0, 1500, 1500);
  int clicks = 0, ups = 0, lastButton = 0;
  img.Click = [&] { ++clicks; };
  img.MouseUp = [&](int b, int, double, double) {
    ++ups;
    lastButton = b;
  };
  f.Show();
  QTest::mouseClick(img.widget(), Qt::LeftButton);
  QTest::mouseClick(img.widget(), Qt::RightButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(lastButton, 2);  // the runtime's right button
}

TEST(StretchBlt, PlainCopyOfTheSourceRectangle) {
  const QImage src = quadrants(4, 4);
  const gdi::DrawSource draw = [&](QPainter& p) { p.drawImage(0, 0, src); };
  QImage dst(8, 4, QImage::Format_RGB32);
  dst.fill(Qt::white);
  {
    QPainter p(&dst);
    ASSERT_TRUE(gdi::StretchBlt(p, 0, 0, 8, 4, draw, 0, 0, 4, 4, gdi::SRCCOPY));
  }
  // Nearest pixels, no blend at the quadrant border.
  EXPECT_EQ(dst.pixelColor(3, 0), QColor(Qt::red));
  EXPECT_EQ(dst.pixelColor(4, 0), QColor(Qt::green));
  EXPECT_EQ(dst.pixelColor(7, 3), QColor(Qt::yellow));

  // Only the source rectangle: its right half, mirrored by a negative width.
  dst.fill(Qt::white);
  {
    QPainter p(&dst);
    ASSERT_TRUE(gdi::StretchBlt(p, 4, 0, -4, 4, draw, 2, 0, 2, 4, gdi::SRCCOPY));
  }
  EXPECT_EQ(dst.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(dst.pixelColor(3, 3), QColor(Qt::yellow));
  EXPECT_EQ(dst.pixelColor(5, 0), QColor(Qt::white));  // outside the destination

  QPainter p(&dst);
  EXPECT_FALSE(gdi::StretchBlt(p, 0, 0, 8, 4, draw, 0, 0, 4, 4, 0x00EE0086));  // SRCPAINT
  EXPECT_TRUE(gdi::StretchBlt(p, 0, 0, 8, 4, draw, 0, 0, 0, 4, gdi::SRCCOPY));
}

TEST(PictureBox, DrawingPersistsAndGrowsWithTheBox) {
  forms::Form f;
  forms::PictureBox source, target;
  source.create(f, 0, 0, 0, 0);
  source.setScaleMode(forms::vbPixels);
  source.setBorderStyle(0);
  source.setAutoSize(true);
  source.setPicture(gdi::Picture::fromImage(quadrants(400, 200)));
  target.create(f, 0, 0, 0, 0);
  target.setBorderStyle(0);
  target.setBackColor(Qt::white);
  target.widget()->resize(20, 10);
  ASSERT_TRUE(target.StretchBltFrom(0, 0, 20, 10, source, 0, 0, 400, 200, gdi::SRCCOPY));
  EXPECT_EQ(target.snapshot().pixelColor(15, 8), QColor(Qt::yellow));

  // Larger: the old image stays at the top left, the new area shows the background.
  target.widget()->resize(40, 20);
  const QImage after = target.snapshot();
  EXPECT_EQ(after.pixelColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(after.pixelColor(30, 15), QColor(Qt::white));
  target.Cls();
  EXPECT_EQ(target.snapshot().pixelColor(2, 2), QColor(Qt::white));
}
