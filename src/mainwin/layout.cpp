// The main window's layout: the browsing area on every resize, the splitter drag, the text
// pane while it is edited, the picture's scrolling and the off-screen move.
#include <cmath>

#include "core/layout.h"
#include "mainwin/form1.h"
#include "platform/lang/numeric.h"

namespace quor {

namespace {
constexpr double kMinWidth = 5190, kExtraHeight = 3200, kWideWindow = 8300;
}  // namespace

void Form1::Form_Resize() {
  if (WindowState() == forms::vbMinimized) return;
  if (WindowState() == forms::vbNormal) {
    NormalLeft = static_cast<int>(lang::roundHalfEven(Left()));
    NormalTop = static_cast<int>(lang::roundHalfEven(Top()));
    NormalWidth = static_cast<int>(lang::roundHalfEven(Width()));
    NormalHeight = static_cast<int>(lang::roundHalfEven(Height()));
  }
  // A correction raises a resize of its own, which lays out the new size first.
  if (Width() < kMinWidth) setWidth(kMinWidth);
  if (File1.Height() + kExtraHeight > Height()) setHeight(File1.Height() + kExtraHeight);
  // The rest is laid out within the window manager's frame, whatever frame that is.
  const double W = FramelessWidth();
  shared.LayoutMode = W < kWideWindow ? 2 : 1;
  const int64_t half = lang::roundHalfEven(W) / 2;
  Dir1.setWidth(static_cast<double>(half));
  Drive1.setWidth(static_cast<double>(half / 2));
  Combo1.setLeft(0);
  TV.setLeft(0);
  Combo1.setWidth(Dir1.Width());
  Dir1.setHeight(Bar.Top() - Drive1.Top() - Drive1.Height());
  TV.setHeight(Dir1.Height());
  TV.setWidth(Dir1.Width());
  Bar.setTop(TV.Top() + TV.Height());
  File1.setLeft(Dir1.Width() + 50);
  File1.setHeight(Dir1.Height() - 165);
  Bytes.setLeft(File1.Left() + 100);
  Bytes.setTop(File1.Top() + File1.Height());
  File1.setWidth(Dir1.Width() - 150);
  Info.setLeft(Bytes.Left());
  Info.setWidth(File1.Width());
  Info.setTop(Bytes.Top() + 165);
  MCC.setWidth(W);
  Combo2.setWidth(W - Combo2.Left() - 100);
  Combo2.ZOrder(0);
  Bar.setWidth(W);
  STB.align();
  ViewLayout(*this);
  // The list's height follows the splitter bar, so a bar moved since the last layout (one
  // restored from the settings) asks again for room once the list has its new height.
  // Otherwise the window would grow to it only at the next start, and a save would not
  // read back as itself. The resize this raises lays out the new size.
  if (File1.Height() + kExtraHeight > Height()) setHeight(File1.Height() + kExtraHeight);
}

void Form1::Bar_MouseDown(int, int, double, double y) {
  BarDragY = static_cast<int>(lang::roundHalfEven(y));
  Tmp.setVisible(true);
  Tmp.ZOrder(0);
}

void Form1::Bar_MouseMove(int, int, double, double y) {
  Tmp.Move(0, Bar.Top() + y, FramelessWidth(), Tmp.Height());
}

void Form1::Bar_MouseUp(int, int, double, double y) {
  // BarDragY held the grab offset within the bar and now becomes its new Top: bar at 4000, grabbed
  // at 30, released at 530, gives 4500.
  BarDragY = static_cast<int>(lang::roundHalfEven(y - BarDragY + Bar.Top()));
  if (BarDragY < kBarMinTop) BarDragY = static_cast<int>(kBarMinTop);
  // Runs after the minimum, so this limit wins when both apply. With YS at 6000, a drop at 5950
  // ends at 5820.
  if (YS.Top() - 120 < BarDragY) BarDragY = static_cast<int>(lang::roundHalfEven(YS.Top() - 180));
  Bar.setTop(BarDragY);
  Tmp.setVisible(false);
  Form_Resize();
}

void Form1::RT_Change() {
  RT.setLeft(0);
  RT.setTop(1650);
  RT.setWidth(FramelessWidth() - 120);
  RT.setHeight(FramelessHeight() - File1.Height() - STB.Height() - 2 * YS.Height() - 100 -
               TB.Height() - 255.0 * shared.LayoutMode);
}

void Form1::TS_Change() { MP.setTop(-TS.Value()); }
void Form1::YS_Change() { MP.setLeft(-YS.Value()); }

void Form1::OutF_Click() { setLeft(-Width() - 100); }

}  // namespace quor
