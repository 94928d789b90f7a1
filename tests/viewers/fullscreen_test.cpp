#include <QTest>

#include "viewer_fixture.h"

using quor::keepRatioRect;

TEST(KeepRatio, LargestRectangleAtTheTopCentredSideways) {
  struct Row {
    double W, H, w, h, left, width, height;
  } rows[] = {
      // 1280 x 1024 pixels in twips; pictures of the quadrant fixtures.
      {19200, 15360, 4800, 3000, 0, 19200, 12000},     // wider in proportion: full width
      {19200, 15360, 30000, 4500, 0, 19200, 2880},     // much wider
      {19200, 15360, 4500, 30000, 8448, 2304, 15360},  // taller: full height, centred
      {100, 100, 50, 50, 0, 100, 100},                 // equal ratios: r = H / h, enlarged
      // Odd widths: halves of the whole numbers, truncated; 2.5 rounds to 2 (even).
      {101, 10, 3, 10, 49, 3, 10},
  };
  for (const Row& r : rows) {
    const auto rect = keepRatioRect(r.W, r.H, r.w, r.h);
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->left, r.left) << r.w << "x" << r.h;
    EXPECT_DOUBLE_EQ(rect->width, r.width) << r.w << "x" << r.h;
    EXPECT_DOUBLE_EQ(rect->height, r.height) << r.w << "x" << r.h;
  }
  // A picture box of 0 x 0 (a step onto a file not shown as a picture) gives nothing.
  EXPECT_FALSE(keepRatioRect(19200, 15360, 0, 0));
  EXPECT_FALSE(keepRatioRect(19200, 15360, 300, 0));
}

class FullScreenTest : public ViewerTest {
 protected:
  // Opens the viewer on a file with the fit mode's check marks (the design default stretch).
  quor::AllWindow& openOn(int fileIndex, bool stretch = true, bool ratio = false) {
    quor::Form1& f = picturesWindow();
    f.SetAutoPD.setChecked(stretch);
    f.ZenHi.setChecked(ratio);
    f.File1.setListIndex(fileIndex);
    f.ZenBit_Click();
    EXPECT_EQ(script_.messages(), QStringList());
    EXPECT_NE(viewer(), nullptr);
    return *viewer();
  }
};

TEST_F(FullScreenTest, StretchFillsTheScreenAndStepsKeepTheRectangle) {
  quor::AllWindow& v = openOn(2);
  EXPECT_TRUE(v.Visible());
  EXPECT_TRUE(v.FullScreen());
  EXPECT_DOUBLE_EQ(v.Picture1.Width(), v.screenWidth());
  EXPECT_DOUBLE_EQ(v.Picture1.Height(), v.screenHeight());
  EXPECT_FALSE(v.YS.Visible());
  EXPECT_FALSE(v.TS.Visible());
  v.listnext_Click();  // wraps to the first
  EXPECT_EQ(window().File1.ListIndex(), 0);
  EXPECT_EQ(v.Picture1.Picture(), window().MP.Picture());
  EXPECT_DOUBLE_EQ(v.Picture1.Width(), v.screenWidth());
  v.Back_Click();  // and back round to the last
  EXPECT_EQ(window().File1.ListIndex(), 2);
}

TEST_F(FullScreenTest, BothChecksOnTheCommandStretchesTheStepsKeepTheRatio) {
  quor::AllWindow& v = openOn(0, true, true);
  EXPECT_DOUBLE_EQ(v.Picture1.Width(), v.screenWidth());
  EXPECT_DOUBLE_EQ(v.Picture1.Height(), v.screenHeight());
  v.listnext_Click();  // b.bmp, 2000 x 300
  const auto r =
      keepRatioRect(v.screenWidth(), v.screenHeight(), window().MP.Width(), window().MP.Height());
  EXPECT_DOUBLE_EQ(v.Picture1.Height(), r->height);
  EXPECT_LT(v.Picture1.Height(), v.screenHeight());
}

TEST_F(FullScreenTest, NaturalSizeEnablesABarOnlyWhenThePictureIsStrictlyLarger) {
  quor::AllWindow& v = openOn(1, false, false);  // 2000 x 300: wider than the screen only
  EXPECT_TRUE(v.YS.Visible());
  EXPECT_TRUE(v.TS.Visible());
  EXPECT_TRUE(v.YS.Enabled());
  EXPECT_FALSE(v.TS.Enabled());
  EXPECT_EQ(v.YS.Max(), int(v.Picture1.Width() - (v.Width() - 255)));
  v.YS.setValue(600);
  EXPECT_DOUBLE_EQ(v.Picture1.Left(), -600);
  v.listnext_Click();  // 300 x 2000: now the height
  EXPECT_TRUE(v.TS.Enabled());
  EXPECT_DOUBLE_EQ(v.Picture1.Width(), window().MP.Width());  // its own size again
  EXPECT_DOUBLE_EQ(v.Picture1.Left(), -600);                  // a step keeps the offset

  // Exactly 255 less than the window: the test is strictly less than, so disabled.
  v.Picture1.Move(0, 0, v.Width() - 255, v.Height() + 4000000);
  v.fitNaturalSize();
  EXPECT_FALSE(v.YS.Enabled());
  EXPECT_TRUE(v.TS.Enabled());
  EXPECT_EQ(v.TS.Max(), 4000000 + 255);  // beyond 16 bits: every part can be reached
}

TEST_F(FullScreenTest, NoPictureTellsAndLeavesTheViewerLoadedAndHidden) {
  quor::Form1& f = picturesWindow();
  f.MP.setPicture(gdi::Picture());
  f.ZenBit_Click();
  EXPECT_EQ(script_.messages(), QStringList({"ピクチャがありません"}));
  ASSERT_NE(viewer(), nullptr);
  quor::AllWindow* first = viewer();
  EXPECT_TRUE(first->loaded());
  EXPECT_FALSE(first->Visible());
  f.File1.setListIndex(0);
  f.ZenBit_Click();  // the loaded viewer is used
  EXPECT_EQ(viewer(), first);
  EXPECT_TRUE(first->Visible());
}

TEST_F(FullScreenTest, APreviewNeitherPictureNorTextCannotBeShown) {
  quor::Form1& f = picturesWindow();
  f.BP.setVisible(false);
  f.RT.setVisible(false);
  f.ZenBit_Click();
  EXPECT_EQ(script_.messages(), QStringList({"全画面表示に対応していません"}));
  EXPECT_EQ(viewer(), nullptr);
}

TEST_F(FullScreenTest, ActivatingTheMainWindowClosesAVisibleViewer) {
  quor::AllWindow& v = openOn(0);
  window().Form_Activate();
  EXPECT_FALSE(v.loaded());
  EXPECT_EQ(viewer(), nullptr);
  window().Form_Activate();  // closed: nothing happens
  settle();
  EXPECT_EQ(window().AllWindowSlot.retiredCount(), 0);
}

class TextViewerTest : public ViewerTest {
 protected:
  quor::Form1& textWindow() {
    drives_.write(u'c', "texts/a.txt", "first text");
    drives_.write(u'c', "texts/b.Rtf", "{\\rtf1 second}");
    drives_.write(u'c', "texts/c.txt", "third text");
    quor::Form1& f = window();
    quor::GoPath(f, "c:\\texts");
    f.Combo1.setListIndex(14);  // all files
    quor::DirChange(f, "c:\\texts");
    return f;
  }
};

TEST_F(TextViewerTest, StepsGoInOrderCopyTheTextAndRefuseTheSlideshow) {
  quor::Form1& f = textWindow();
  ASSERT_TRUE(f.RT.Visible());
  f.File1.setListIndex(0);
  shared_.StrSize = 14;
  f.ZenBit_Click();
  ASSERT_NE(viewer(), nullptr);
  quor::AllWindow& v = *viewer();
  EXPECT_TRUE(v.Visible());
  EXPECT_FALSE(v.Picture1.Visible());
  EXPECT_EQ(v.RT.Text().trimmed(), "first text");
  EXPECT_DOUBLE_EQ(v.RT.widget()->font().pointSizeF(), 14);
  EXPECT_DOUBLE_EQ(f.RT.selectionFormat().pointSize, 14);

  v.RndList_Click();  // random order has no effect on text
  v.listnext_Click();
  EXPECT_EQ(f.File1.ListIndex(), 1);
  EXPECT_EQ(v.RT.Text(), f.RT.Text());
  v.Slideon_Click();
  EXPECT_EQ(script_.messages(), QStringList({"スライドショー非対応です"}));
  EXPECT_FALSE(v.Slide.Enabled());
  EXPECT_FALSE(v.Slideon.Checked());
}

TEST_F(TextViewerTest, ANameEndingInRtfOfMixedCaseIsPlainText) {
  quor::Form1& f = textWindow();
  f.File1.setListIndex(1);  // b.Rtf
  f.ZenBit_Click();
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(viewer()->RT.Text().trimmed(), "{\\rtf1 second}");  // its markup shows
}
