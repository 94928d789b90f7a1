/*
 * Checks how the main window arranges its controls, by resizing it and comparing positions in
 * twips with sums built from other controls' measures. The window's width picks a layout mode, and
 * that mode then feeds the height left to the preview panes. Dragging the splitter or moving a
 * scroll bar goes through the window's own handlers, so layout and scrolling are tested together.
 * The window is built on first use and shown before a test body runs.
 */
#include <QScrollBar>
#include <cmath>

#include "core/layout.h"
#include "mainwin_fixture.h"

namespace {

class LayoutTest : public MainWindowTest {
 protected:
  void SetUp() override { window().Show(); }
};

}  // namespace

TEST_F(LayoutTest, WidthClassAndMinimumSize) {
  quor::Form1& f = window();
  struct Row {
    double width;
    int mode;
    // The last row asks for 4000 and gets 5190, the least width. 8310 and 8280 lie on either side
    // of the switch from mode 1 to mode 2.
    double expectWidth;
  } rows[] = {{9000, 1, 9000}, {8310, 1, 8310}, {8280, 2, 8280}, {4000, 2, 5190}};
  // The class goes by the width within the frame, whatever frame the platform draws.
  const double frame = f.Width() - f.FramelessWidth();
  for (const Row& r : rows) {
    f.setWidth(r.width + frame);
    // One pixel is 15 twips, so a size may be off by that much through rounding; the frame is
    // added on top.
    EXPECT_NEAR(f.FramelessWidth(), r.expectWidth, 15 + frame) << r.width;
    EXPECT_EQ(shared_.LayoutMode, r.mode) << r.width;
  }
  // 1000 is below the least height, which depends on the file list: its height plus 3200.
  f.setHeight(1000);
  EXPECT_NEAR(f.Height(), f.File1.Height() + 3200, 15);
}

TEST_F(LayoutTest, BrowsingAreaFollowsTheWindow) {
  quor::Form1& f = window();
  f.setWidth(9000);
  f.setHeight(8000);
  // With 9000 inside the frame, half is 4500: the drive list is 2250 wide, and the file list runs
  // from 4550 for 4350, ending 100 short of the right edge.
  const double half = std::floor(f.FramelessWidth() / 2);
  EXPECT_DOUBLE_EQ(f.Dir1.Width(), half);
  EXPECT_DOUBLE_EQ(f.Drive1.Width(), std::floor(half / 2));
  EXPECT_DOUBLE_EQ(f.TV.Left(), 0);
  EXPECT_DOUBLE_EQ(f.TV.Top(), 780);
  EXPECT_DOUBLE_EQ(f.TV.Height(), f.Dir1.Height());
  EXPECT_DOUBLE_EQ(f.Bar.Top(), f.TV.Top() + f.TV.Height());
  EXPECT_DOUBLE_EQ(f.File1.Left(), half + 50);
  EXPECT_DOUBLE_EQ(f.File1.Width(), half - 150);
  EXPECT_DOUBLE_EQ(f.Bytes.Top(), f.File1.Top() + f.File1.Height());
  EXPECT_DOUBLE_EQ(f.Info.Top(), f.Bytes.Top() + 165);
  EXPECT_DOUBLE_EQ(f.Combo2.Width(), f.FramelessWidth() - f.Combo2.Left() - 100);
}

TEST_F(LayoutTest, PreviewPanesShareOneRectangle) {
  quor::Form1& f = window();
  f.setWidth(9000);
  f.setHeight(8000);
  const double T = f.Bar.Top();
  // The panes fill the window within its frame: a frame's title bar takes nothing from them.
  const double P =
      f.FramelessHeight() - T - 2 * f.YS.Height() - 100 - 255 * shared_.LayoutMode - 120;
  EXPECT_DOUBLE_EQ(f.RT.Top(), T + 120);
  EXPECT_DOUBLE_EQ(f.RT.Height(), P);
  EXPECT_DOUBLE_EQ(f.RT.Width(), f.FramelessWidth() - 120);
  EXPECT_DOUBLE_EQ(f.WB1.Top(), f.RT.Top());
  EXPECT_DOUBLE_EQ(f.MCC.Top(), f.RT.Top());
  // The vertical bar starts 30 past the picture frame, so 130 stay free to the right of it.
  EXPECT_DOUBLE_EQ(f.BP.Width(), f.FramelessWidth() - f.TS.Width() - 130 - 30);
  EXPECT_DOUBLE_EQ(f.YS.Width(), f.BP.Width() + 30);
  EXPECT_DOUBLE_EQ(f.YS.Top(), f.BP.Top() + f.BP.Height());
  EXPECT_DOUBLE_EQ(f.TS.Left(), f.BP.Width() + 30);
  // The narrower class takes 255 twips more from the panes.
  f.setWidth(8000);
  EXPECT_EQ(shared_.LayoutMode, 2);
  // 510 is 2 * 255, the mode term of P above with LayoutMode at 2.
  EXPECT_DOUBLE_EQ(f.RT.Height(),
                   f.FramelessHeight() - f.Bar.Top() - 2 * f.YS.Height() - 100 - 510 - 120);
}

TEST_F(LayoutTest, ScrollRangesFromThePictureSize) {
  quor::Form1& f = window();
  f.setWidth(9000);
  f.setHeight(8000);
  const double frameW = f.BP.Width(), frameH = f.BP.Height();
  // The picture is 1000 wider than its frame and just as tall, so only the horizontal bar has
  // anything to scroll.
  f.MP.Move(0, 0, frameW + 1000, frameH);
  quor::ViewLayout(f);
  EXPECT_TRUE(f.YS.Enabled());
  // The range is the overhang alone, while the large step is the whole picture width and the small
  // step a fiftieth of it.
  EXPECT_EQ(f.YS.Max(), 1000);
  EXPECT_EQ(f.YS.LargeChange(), static_cast<int>(frameW + 1000));
  EXPECT_EQ(f.YS.SmallChange(), static_cast<int>(frameW + 1000) / 50);
  EXPECT_FALSE(f.TS.Enabled());  // exactly as tall as the frame
  EXPECT_EQ(f.TS.Max(), 0);
  f.YS.setValue(400);
  EXPECT_DOUBLE_EQ(f.MP.Left(), -400);
  f.TS.setValue(0);
  EXPECT_DOUBLE_EQ(f.MP.Top(), 0);
}

TEST_F(LayoutTest, EveryPartOfAPictureBeyondSixteenBitValuesIsReachable) {
  // 3,000 x 2,400 pixels: 45,000 x 36,000 twips, past the largest 16-bit value both ways.
  quor::Form1& f = window();
  f.setWidth(9000);
  f.setHeight(8000);
  f.MP.Move(0, 0, 45000, 36000);
  quor::ViewLayout(f);
  EXPECT_EQ(f.YS.Max(), static_cast<int>(45000 - f.BP.Width()));
  EXPECT_EQ(f.YS.LargeChange(), 45000);
  EXPECT_EQ(f.TS.Max(), static_cast<int>(36000 - f.BP.Height()));
  // The user's bar reaches the end, and there the picture's far edges meet the frame's.
  EXPECT_EQ(static_cast<QScrollBar*>(f.YS.widget())->maximum(), f.YS.Max());
  static_cast<QScrollBar*>(f.YS.widget())->setValue(f.YS.Max());
  static_cast<QScrollBar*>(f.TS.widget())->setValue(f.TS.Max());
  // The bar's maximum is cut to a whole number, so the edges may miss each other by less than one
  // twip.
  EXPECT_NEAR(f.MP.Left() + f.MP.Width(), f.BP.Width(), 1);
  EXPECT_NEAR(f.MP.Top() + f.MP.Height(), f.BP.Height(), 1);
}

TEST_F(LayoutTest, SplitterDragKeepsTheGrabPointAndItsLimits) {
  quor::Form1& f = window();
  f.setWidth(9000);
  f.setHeight(9000);
  const double top = f.Bar.Top();
  f.Bar_MouseDown(1, 0, 10, 40);
  EXPECT_TRUE(f.Tmp.Visible());
  // The marker goes to the bar's top plus the pointer's 540. The release takes off the 40 at which
  // the bar was grabbed, giving top + 500.
  f.Bar_MouseMove(1, 0, 10, 540);
  EXPECT_DOUBLE_EQ(f.Tmp.Top(), top + 540);
  f.Bar_MouseUp(1, 0, 10, 540);
  EXPECT_FALSE(f.Tmp.Visible());
  // The new top keeps the grab point; the layout then fits the folder list to whole rows,
  // which can take up to one row off.
  EXPECT_LE(f.Bar.Top(), top + 500);
  EXPECT_GT(f.Bar.Top(), top + 500 - 300);
  f.Bar_MouseDown(1, 0, 10, 0);
  // Far above the window the bar stops at 1500, less at most one row. No move comes first: the
  // release position alone decides.
  f.Bar_MouseUp(1, 0, 10, -5000);
  EXPECT_LE(f.Bar.Top(), 1500);
  EXPECT_GT(f.Bar.Top(), 1500 - 300);
  f.Bar_MouseDown(1, 0, 10, 0);
  f.Bar_MouseUp(1, 0, 10, 20000);
  EXPECT_LE(f.Bar.Top(), f.YS.Top());
}

TEST_F(LayoutTest, OffScreenMoveAndTextPane) {
  quor::Form1& f = window();
  f.setWidth(9000);
  f.OutF_Click();
  // The window is pushed past the left edge by its own width plus 100, yet it still counts as
  // visible.
  EXPECT_NEAR(f.Left(), -f.Width() - 100, 15);
  EXPECT_TRUE(f.Visible());
  f.RT_Change();
  EXPECT_DOUBLE_EQ(f.RT.Top(), 1650);
  EXPECT_DOUBLE_EQ(f.RT.Height(), f.FramelessHeight() - f.File1.Height() - f.STB.Height() -
                                      2 * f.YS.Height() - 100 - 420 - 255 * shared_.LayoutMode);
}
