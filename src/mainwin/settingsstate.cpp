// Which part of the program each key of the settings file holds: one row per key, read by the
// save at exit and by the restore at start-up, so the two cannot drift apart.
#include <algorithm>
#include <functional>
#include <vector>

#include "mainwin/form1.h"
#include "platform/forms/screen.h"
#include "platform/lang/error.h"

namespace quor {

namespace {

// The window is made tall enough for the lists above the bar and this much below them, so a
// bar restored further down than the screen less this (a hand-edited file) would stretch the
// window past the screen, as far as a picture of the window fills the memory.
constexpr double kRoomBelowBar = 3200;

// A bar restored above the lists (a hand-edited file) goes where a drag would stop it.
void placeRestoredBar(Form1& f, float top) {
  f.Bar.setTop(std::max<double>(Form1::kBarMinTop,
                                std::min<double>(top, forms::Screen::Height() - kRoomBelowBar)));
}

using R = SettingsRecord;

// When the restore applies a row: with the window placement, with the other settings (in
// the rows' order), or in steps of its own that use the value (folder, file, filter).
enum class Stage { Own, Window, Settings };

struct StateRow {
  Stage stage;
  std::function<void(const Form1&, R&)> save;
  std::function<void(Form1&, const R&)> restore;
};

// A missing value leaves its target alone, and a failing assignment is skipped.
template <typename T, typename Get, typename Set>
StateRow row(Stage stage, std::optional<T> R::*field, Get get, Set set) {
  return {stage, [=](const Form1& f, R& r) { r.*field = get(f); },
          [=](Form1& f, const R& r) {
            if (const std::optional<T>& v = r.*field) lang::skipOnFailure([&] { set(f, *v); });
          }};
}

template <typename T, typename Get>
StateRow ownStep(std::optional<T> R::*field, Get get) {
  return row(Stage::Own, field, get, [](Form1&, T) {});
}

template <typename T>
StateRow normalRect(std::optional<int> R::*field, T Form1::*member) {
  return row(
      Stage::Window, field, [=](const Form1& f) { return f.*member; },
      [=](Form1& f, int v) { f.*member = v; });
}

// The hidden settings menu's check marks.
StateRow check(std::optional<bool> R::*field, forms::Menu MainForm::*item) {
  return row(
      Stage::Settings, field, [=](const Form1& f) { return (f.*item).Checked(); },
      [=](Form1& f, bool on) { (f.*item).setChecked(on); });
}

template <typename T, typename V>
StateRow variable(std::optional<V> R::*field, T Shared::*member) {
  return row(
      Stage::Settings, field, [=](const Form1& f) { return static_cast<V>(f.shared.*member); },
      [=](Form1& f, V v) { f.shared.*member = static_cast<T>(v); });
}

// A check that also switches what a control does.
template <typename Apply>
StateRow checkWith(std::optional<bool> R::*field, forms::Menu MainForm::*item, Apply apply) {
  return row(
      Stage::Settings, field, [=](const Form1& f) { return (f.*item).Checked(); },
      [=](Form1& f, bool on) {
        (f.*item).setChecked(on);
        apply(f, on);
      });
}

const std::vector<StateRow>& stateRows() {
  static const std::vector<StateRow> rows{
      ownStep(&R::LastPath, [](const Form1& f) { return f.Dir1.Path(); }),
      ownStep(&R::LastFileList,
              [](const Form1& f) { return static_cast<double>(f.File1.ListIndex()); }),
      ownStep(&R::LastFilter, [](const Form1& f) { return f.Combo1.ListIndex(); }),
      row(
          Stage::Window, &R::WisndowStatas, [](const Form1& f) { return f.WindowState(); },
          [](Form1& f, int state) { f.setWindowState(state); }),
      normalRect(&R::Left, &Form1::NormalLeft),
      normalRect(&R::Top, &Form1::NormalTop),
      normalRect(&R::Width, &Form1::NormalWidth),
      normalRect(&R::Height, &Form1::NormalHeight),
      row(
          Stage::Settings, &R::Bar, [](const Form1& f) { return static_cast<float>(f.Bar.Top()); },
          placeRestoredBar),
      check(&R::AutoMode, &MainForm::SetAutoPD),
      check(&R::SetAutoH, &MainForm::ZenHi),
      check(&R::NotIniBat, &MainForm::InBaNotD),
      checkWith(&R::TxtEdi, &MainForm::EdiOK, [](Form1& f, bool on) { f.RT.setLocked(!on); }),
      check(&R::AutoPlay, &MainForm::SetAuD),
      check(&R::AutoRep, &MainForm::SetRepD),
      check(&R::AutoRepv2, &MainForm::SetAuRepD),
      variable(&R::StrSize, &Shared::StrSize),
      checkWith(&R::Archive, &MainForm::MunuASet,
                [](Form1& f, bool on) { f.File1.setArchive(on); }),
      checkWith(&R::Hide, &MainForm::Hiddemset, [](Form1& f, bool on) { f.File1.setHidden(on); }),
      checkWith(&R::System, &MainForm::SYSSet, [](Form1& f, bool on) { f.File1.setSystem(on); }),
      variable(&R::SlideShowTimer, &Shared::SlideShowTimer),
      variable(&R::Rnd, &Shared::Rnd),
      variable(&R::NodeExpand, &Shared::NodeExpand),
      variable(&R::NodeClose, &Shared::NodeClose),
      variable(&R::MinWindow_on_MainWindow, &Shared::MinWindow_on_MainWindow),
      variable(&R::MinWindowSize, &Shared::MinWindowSize),
      variable(&R::MinWindowSizeType, &Shared::MinWindowSizeType),
      variable(&R::BackcolorR, &Shared::BackcolorR),
      variable(&R::BackcolorG, &Shared::BackcolorG),
      variable(&R::BackcolorB, &Shared::BackcolorB),
      variable(&R::HideDirectory, &Shared::HideDirectory),
  };
  return rows;
}

void restoreStage(Form1& f, const R& saved, Stage stage) {
  for (const StateRow& r : stateRows())
    if (r.stage == stage) r.restore(f, saved);
}

}  // namespace

SettingsRecord Form1::currentSettings() const {
  R r;
  for (const StateRow& row : stateRows()) row.save(*this, r);
  r.FavPath = shared.FavPath;
  r.FavCount = shared.FavCount;
  return r;
}

void Form1::applySavedWindow(const SettingsRecord& saved) {
  restoreStage(*this, saved, Stage::Window);
}

void Form1::applySavedSettings(const SettingsRecord& saved) {
  restoreStage(*this, saved, Stage::Settings);
}

}  // namespace quor
