#include "core/layout.h"

#include <algorithm>
#include <limits>

#include "core/mainform.h"
#include "platform/lang/numeric.h"

namespace quor {

namespace {

// Scroll values are whole numbers of the platform's int range, beyond the original 16-bit
// ones, so that every part of a picture wider or taller than 32,767 twips can be reached.
constexpr int64_t kScrollLimit = std::numeric_limits<int>::max();

// Scroll range for a picture extent against the frame's extent (both twips).
void setRange(forms::ScrollBar& bar, double picture, double frame) {
  const int64_t p = lang::roundHalfEven(picture), f = lang::roundHalfEven(frame);
  if (p > f) {
    const int large = static_cast<int>(std::min<int64_t>(p, kScrollLimit));
    bar.setMax(static_cast<int>(std::min<int64_t>(p - f, kScrollLimit)));
    bar.setLargeChange(large);
    bar.setSmallChange(large / 50);
    bar.setEnabled(true);
  } else {
    bar.setMax(0);
    bar.setEnabled(false);
  }
}

}  // namespace

void ViewLayout(MainForm& f) {
  // The window manager's frame is no part of the area laid out.
  const double W = f.FramelessWidth(), H = f.FramelessHeight(), T = f.Bar.Top();
  const double R = 255.0 * f.shared.LayoutMode;
  const double P = std::max(0.0, H - T - 2 * f.YS.Height() - 100 - R - 120);
  f.RT.Move(0, T + 120, std::max(0.0, W - 120), P);
  f.WB1.Move(0, f.RT.Top(), f.RT.Width(), f.RT.Height());
  f.MCC.setTop(f.RT.Top());
  f.MCC.setLeft(0);
  f.BP.setTop(T + 120);
  f.BP.setWidth(std::max(0.0, W - f.TS.Width() - 130));
  f.BP.setHeight(P);
  f.YS.setLeft(0);
  f.YS.setWidth(f.BP.Width());
  f.TS.setHeight(f.BP.Height());
  f.YS.setTop(f.BP.Top() + f.BP.Height());
  f.BP.setWidth(std::max(0.0, f.BP.Width() - 30));
  f.TS.setTop(f.BP.Top());
  f.TS.setLeft(f.BP.Width() + 30);
  // MP's size is in its frame's unit, twips, like the frame's.
  setRange(f.YS, f.MP.Width(), f.BP.Width());
  setRange(f.TS, f.MP.Height(), f.BP.Height());
}

}  // namespace quor
