#include "viewers/viewerform.h"

#include <algorithm>

#include "platform/forms/keys.h"
#include "platform/forms/prompter.h"
#include "platform/lang/events.h"
#include "platform/lang/random.h"
#include "platform/os/paths.h"
#include "viewers/stepping.h"

namespace quor {

namespace {

constexpr int kKeyN = 78, kKeyB = 66, kKeyS = 83, kKeyD = 68, kKeyX = 88;

using forms::Menu;
using K = QKeySequence;

void item(Menu& m, Menu& parent, const char* name, const char* caption, const K& key = K()) {
  m.initItem(parent, QString::fromLatin1(name), QString::fromUtf8(caption), key);
}

// Counts a nesting level for as long as it lives.
class Nested {
 public:
  Nested(int& depth, int& deepest) : depth_(depth) { deepest = std::max(deepest, ++depth_); }
  ~Nested() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

ViewerForm::ViewerForm(MainForm& main, Shared& shared) : main(main), shared(shared) {
  Slide.setEnabled(false);
}

void ViewerForm::createViewerCommands(bool withChanger) {
  withChanger_ = withChanger;
  PPP.initTopLevel(*this, QStringLiteral("PPP"), QStringLiteral("PopMenu"));
  PPP.setVisible(false);  // only ever opened as the popup menu
  if (withChanger) {
    item(mind, PPP, "mind", "ミニディレクトリチェンジャー", K(Qt::CTRL | Qt::Key_D));
    item(l3, PPP, "l3", "-");
    mind.Click = [this] { mind_Click(); };
  }
  item(Slideon, PPP, "Slideon", "スライドショー", K(Qt::CTRL | Qt::Key_S));
  item(RndList, PPP, "RndList", "ランダム", K(Qt::CTRL | Qt::Key_R));
  item(l2, PPP, "l2", "-");
  item(Back, PPP, "Back", "一つ前へ", K(Qt::CTRL | Qt::Key_B));
  item(listnext, PPP, "listnext", "次へ", K(Qt::CTRL | Qt::Key_N));
  item(l1, PPP, "l1", "-");
  item(ExitF, PPP, "ExitF", "閉じる(&Q)", K(Qt::CTRL | Qt::Key_X));
  Slideon.Click = [this] { Slideon_Click(); };
  RndList.Click = [this] { RndList_Click(); };
  Back.Click = [this] { Back_Click(); };
  listnext.Click = [this] { listnext_Click(); };
  ExitF.Click = [this] { ExitF_Click(); };
  Slide.Tick = [this] { Slide_Timer(); };
  // The window and every control in it feed the one key table.
  KeyPreview = true;
  Form_KeyDown = [this](int& code, int) { keyDown(code); };
  Form_KeyUp = [this](int& code, int) { keyUp(code); };
  Form_MouseUp = [this](int button, int, double, double) { mouseUp(button); };
}

void ViewerForm::loadViewerSettings() {
  // A setting of 0 or beyond the timer's range would leave a ticked slideshow that never
  // steps; the interval is limited to what the timer can run.
  Slide.setInterval(forms::Timer::clampedInterval(shared.SlideShowTimer));
  RndList.setChecked(shared.Rnd);
}

void ViewerForm::keyDown(int keyCode) {
  if (keyCode < 0 || keyCode > 255) return;
  KeyFlag[keyCode] = true;
  pressed_[keyCode] = true;
  LONB();
}

void ViewerForm::keyUp(int keyCode) {
  if (keyCode >= 0 && keyCode <= 255) KeyFlag[keyCode] = false;
}

void ViewerForm::mouseUp(int button) {
  if (button == forms::vbRightButton) PopupMenu(PPP);
}

void ViewerForm::LONB() {
  // A dispatch that arrives while a step or another dispatch yields does not yield again:
  // the yield below it is still running, so held keys cannot nest yields without limit.
  if (!stepping_ && !yielding_) {
    yielding_ = true;
    lang::DoEvents();
    yielding_ = false;
    if (!loaded()) return;
  }
  if (commandKey(kKeyN) || commandKey(forms::vbKeyRight)) {
    listnext_Click();
    endCommandKeys(kKeyN, forms::vbKeyRight);
  } else if (commandKey(kKeyB) || commandKey(forms::vbKeyLeft)) {
    Back_Click();
    endCommandKeys(kKeyB, forms::vbKeyLeft);
  } else if (commandKey(kKeyS)) {
    Slideon_Click();
    endCommandKeys(kKeyS, kKeyS);
  } else if (withChanger_ && commandKey(kKeyD)) {
    mind_Click();
    endCommandKeys(kKeyD, kKeyD);
  } else if (commandKey(kKeyX)) {
    ExitF_Click();
    endCommandKeys(kKeyX, kKeyX);
  }
}

void ViewerForm::endCommandKeys(int code, int other) {
  KeyFlag[code] = KeyFlag[other] = false;
  pressed_[code] = pressed_[other] = false;
}

void ViewerForm::listnext_Click() { step(Direction::Next); }
void ViewerForm::Back_Click() { step(Direction::Back); }

void ViewerForm::step(Direction direction) {
  if (!loaded()) return;
  if (stepping_) {
    // A request during a step's yield (a held key, a tick) becomes one more step after it.
    pending_ = direction;
    return;
  }
  stepping_ = true;
  for (;;) {
    runStep(direction);
    if (!loaded() || !pending_) break;
    direction = *pending_;
    pending_.reset();
  }
  pending_.reset();
  stepping_ = false;
}

void ViewerForm::runStep(Direction direction) {
  Nested counted(stepDepth_, deepestStep_);
  const int n = main.File1.ListCount();
  if (n == 0) return;
  const bool text = textMode();
  const int i = main.File1.ListIndex();
  int target;
  if (!text && RndList.Checked())
    target = randomIndex(n, lang::Rnd());
  else
    target = direction == Direction::Next ? nextIndex(n, i) : previousIndex(n, i);
  // Runs the main window's file click: it sets SelFile and shows the file there.
  main.File1.setListIndex(target);
  if (text) {
    refreshText();
    return;
  }
  lang::DoEvents();
  if (!loaded()) return;  // closed during the yield: the step ends here
  refreshPicture();
  lastDirection_ = direction;
  readAheadNeighbours();
}

void ViewerForm::readAheadNeighbours() {
  const int n = main.File1.ListCount(), i = main.File1.ListIndex();
  if (textMode() || RndList.Checked() || n < 2 || i < 0) {
    main.pictures.readAhead({});
    return;
  }
  const int ahead = lastDirection_ == Direction::Next ? nextIndex(n, i) : previousIndex(n, i);
  const int behind = lastDirection_ == Direction::Next ? previousIndex(n, i) : nextIndex(n, i);
  const QString folder = main.File1.Path();
  main.pictures.readAhead({os::joinPath(folder, main.File1.List(ahead)),
                           os::joinPath(folder, main.File1.List(behind))});
}

void ViewerForm::Slideon_Click() {
  if (textMode()) {
    forms::MsgBox(QStringLiteral("スライドショー非対応です"), forms::vbOKOnly, shared.AppTitle);
    return;
  }
  const bool on = !Slideon.Checked();
  Slideon.setChecked(on);
  Slide.setEnabled(on);
}

void ViewerForm::RndList_Click() { RndList.setChecked(!RndList.Checked()); }

void ViewerForm::ExitF_Click() { Unload(); }

void ViewerForm::Form_Unload(int&) {
  Slide.setEnabled(false);
  Slideon.setChecked(false);
  main.pictures.readAhead({});
}

}  // namespace quor
