#pragma once
// What the two viewer windows share: the popup menu PPP and its commands, the key table
// KeyFlag with its dispatch LONB, the slideshow timer Slide, and the steps through the main
// window's file list. Each viewer says what a step refreshes.
#include <array>
#include <optional>

#include "core/mainform.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"

namespace quor {

class ViewerForm : public forms::Form {
 public:
  ViewerForm(MainForm& main, Shared& shared);

  std::array<bool, 256> KeyFlag{};
  forms::Timer Slide;
  forms::Menu PPP, mind, l3, Slideon, RndList, l2, Back, listnext, l1, ExitF;

  void LONB();
  void listnext_Click();
  void Back_Click();
  void Slideon_Click();
  void RndList_Click();
  void ExitF_Click();
  void Slide_Timer() { listnext_Click(); }

  // The family of key and mouse handlers: every object that feeds the key table calls these.
  void keyDown(int keyCode);
  void keyUp(int keyCode);
  void mouseUp(int button);

  // Stops the slideshow: an unloaded window no longer steps, even before it is destroyed.
  // The pictures read ahead for it are let go.
  void Form_Unload(int& cancel) override;

  // Has the main window decode the files the next step in picture mode may show (the one in
  // the direction of the last step first); random order cannot tell, and reads nothing ahead.
  void readAheadNeighbours();

  // How deep steps are nested at this moment, and the deepest they have been (for the
  // benchmark of a held key).
  int stepDepth() const { return stepDepth_; }
  int deepestStep() const { return deepestStep_; }

 protected:
  // Creates PPP (with the directory changer's items when `withChanger`) and the timer's
  // and keys' wiring. The viewer window calls it from its constructor.
  void createViewerCommands(bool withChanger);
  // Interval and random switch as the window loads them.
  void loadViewerSettings();
  // The viewer's text box is showing: steps go in order and copy the text.
  virtual bool textMode() const { return false; }
  virtual void refreshPicture() = 0;
  virtual void refreshText() {}
  virtual void mind_Click() {}

  MainForm& main;
  Shared& shared;

 private:
  enum class Direction { Next, Back };
  void step(Direction direction);
  void runStep(Direction direction);
  // Whether a command key is down or was pressed since the dispatch last ran its command.
  bool commandKey(int code) const { return KeyFlag[code] || pressed_[code]; }
  void endCommandKeys(int code, int other);
  bool withChanger_ = false;
  // Presses not yet dispatched: a release that arrives while the dispatch yields clears the
  // key's switch, and the press must still run its command once.
  std::array<bool, 256> pressed_{};
  bool stepping_ = false;
  bool yielding_ = false;
  std::optional<Direction> pending_;
  Direction lastDirection_ = Direction::Next;
  int stepDepth_ = 0, deepestStep_ = 0;
};

}  // namespace quor
