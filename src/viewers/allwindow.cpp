#include "viewers/allwindow.h"

#include <cmath>

#include "platform/lang/numeric.h"

namespace quor {

namespace {
constexpr double kBar = 255;  // the bars' thickness, twips
}

std::optional<KeepRatioRect> keepRatioRect(double W, double H, double w, double h) {
  // A step onto a file that was not shown as a picture copies a picture box of 0 x 0.
  if (!(w > 0) || !(h > 0)) return std::nullopt;
  const double r = (H / h > W / w) ? W / w : H / h;
  const int64_t halfScreen = lang::roundHalfEven(W) / 2;
  const int64_t halfPicture = lang::roundHalfEven(w * r) / 2;
  return KeepRatioRect{double(halfScreen - halfPicture), w * r, h * r};
}

AllWindow::AllWindow(MainForm& main, Shared& shared) : ViewerForm(main, shared) {
  setBorderStyle(forms::bsNone);
  setBackColor(Qt::white);
  createViewerCommands(false);
  createControls();
  wireEvents();
}

void AllWindow::createControls() {
  Picture1.create(*this, 0, 0, 1000, 1000);
  Picture1.setStretch(true);
  YS.create(*this, 0, 0, 1000, kBar, false);
  TS.create(*this, 0, 0, kBar, 1000, true);
  YS.setSmallChange(1000);
  TS.setSmallChange(1000);
  RT.create(*this, -30, -30, 1000, 1000, false);
  RT.setLocked(true);  // keys step through the files; they must not edit the text
}

void AllWindow::wireEvents() {
  TS.Change = [this] { TS_Change(); };
  YS.Change = [this] { YS_Change(); };
  Picture1.MouseUp = [this](int b, int, double, double) { mouseUp(b); };
  RT.MouseUp = [this](int b, int, double, double) { mouseUp(b); };
}

void AllWindow::Form_Load() {
  loadViewerSettings();
  screen_ = main.screenRect();
  setFullScreen(true, &main);
  const double W = screen_.width(), H = screen_.height();
  YS.Move(0, H - kBar, W, kBar);
  TS.Move(W - kBar, 0, kBar, H);
  // Track steps are 16-bit: a screen over 32,767 twips gets the largest step there is.
  YS.setLargeChange(lang::clampedCInt(W));
  TS.setLargeChange(lang::clampedCInt(H));
  LONB();
}

bool AllWindow::coversMainWindow() const {
  return screen_.contains(QRectF(main.Left(), main.Top(), main.Width(), main.Height()));
}

void AllWindow::Form_Activate() {
  if (mainSuspended_ || !Visible() || !coversMainWindow()) return;
  main.setPaintSuspended(true);
  mainSuspended_ = true;
}

void AllWindow::Form_Unload(int& cancel) {
  ViewerForm::Form_Unload(cancel);
  if (!mainSuspended_) return;
  main.setPaintSuspended(false);
  mainSuspended_ = false;
}

void AllWindow::TS_Change() { Picture1.setTop(-TS.Value()); }
void AllWindow::YS_Change() { Picture1.setLeft(-YS.Value()); }

void AllWindow::fitStretch() {
  Picture1.Move(0, 0, screenWidth(), screenHeight());
  YS.setVisible(false);
  TS.setVisible(false);
}

void AllWindow::fitKeepRatio(double w, double h) {
  if (const auto r = keepRatioRect(screenWidth(), screenHeight(), w, h))
    Picture1.Move(r->left, 0, r->width, r->height);
  TS.setVisible(false);
  YS.setVisible(false);
}

void AllWindow::setBar(forms::ScrollBar& bar, double picture, double room) {
  if (room < picture) {
    bar.setEnabled(true);
    bar.setMin(0);
    // Beyond the 16-bit values, so that every part of a wide or tall picture can be reached.
    bar.setMax(lang::clampedInt(picture - room));
  } else {
    bar.setEnabled(false);
  }
}

void AllWindow::fitNaturalSize() {
  setBar(YS, Picture1.Width(), Width() - kBar);
  setBar(TS, Picture1.Height(), Height() - kBar);
}

void AllWindow::refreshPicture() {
  Picture1.setPicture(main.MP.Picture());
  if (main.ZenHi.Checked()) {
    fitKeepRatio(main.MP.Width(), main.MP.Height());
  } else if (main.SetAutoPD.Checked()) {
    // The rectangle the full-screen command gave stays; the new picture stretches into it.
  } else {
    Picture1.setStretch(false);
    Picture1.setStretch(true);
    fitNaturalSize();
  }
}

void AllWindow::refreshText() { RT.setText(main.RT.Text()); }

}  // namespace quor
