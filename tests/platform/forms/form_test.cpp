/*
 * Drives forms, menus, labels, timers, combo boxes and message boxes through setters and Qt
 * events, and checks which handlers run and how often. Handlers are counted by a form subclass or
 * by lambdas that capture locals of the test, so an exact count also catches an event raised
 * twice. The message box test takes its answers from a script.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "platform/forms/combobox.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/lang/error.h"
#include "support/scripted_prompter.h"

namespace {

// Counts each form event it overrides. A test sets cancelQuery beforehand to decide the answer to
// the next unload query: nonzero refuses it, zero lets it go on.
class TestForm : public forms::Form {
 public:
  int loads = 0, resizes = 0, activations = 0, queries = 0, unloads = 0;
  int cancelQuery = 0;
  void Form_Load() override { ++loads; }
  void Form_Resize() override { ++resizes; }
  void Form_Activate() override { ++activations; }
  void Form_QueryUnload(int& cancel, int) override {
    ++queries;
    cancel = cancelQuery;
  }
  void Form_Unload(int&) override { ++unloads; }
};

}  // namespace

TEST(Form, GeometryInTwipsAndSynchronousResize) {
  TestForm f;
  f.setDesignClientSize(6000, 4500);
  f.Load();
  EXPECT_EQ(f.loads, 1);
  const double tpp = forms::Screen::TwipsPerPixelX();
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), 6000 / tpp * tpp);
  // Taken after Load, so resizes raised while the form was being set up don't count.
  const int before = f.resizes;
  f.setWidth(7500);
  EXPECT_EQ(f.resizes, before + 1);  // raised before the setter returned
  EXPECT_NEAR(f.Width(), 7500, tpp);
  // Uses the width read back, not 7500: the form may have settled up to a pixel away from 7500,
  // and only its own value is sure to be no change.
  f.setWidth(f.Width());
  EXPECT_EQ(f.resizes, before + 1);  // no change, no event
  f.Show();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.loads, 1);
  EXPECT_GE(f.activations, 1);
}

// The query comes first and can stop everything: with cancel set, Form_Unload is not run and the
// form stays loaded. Only the second, accepted attempt raises it, hence one unload in the end.
TEST(Form, UnloadAsksAndCanBeCancelled) {
  TestForm f;
  f.Show();
  f.cancelQuery = 1;
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.unloads, 0);
  f.cancelQuery = 0;
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.unloads, 1);
  // Loading again runs the load handler again.
  f.Load();
  EXPECT_EQ(f.loads, 2);
}

TEST(Form, ModalShowReachesTheHook) {
  TestForm f;
  bool seen = false;
  // The hook runs inside Show(vbModal), while the form is visible, and Show returns once the hook
  // does. That lets the test go through a modal show without a user to close the form.
  forms::setModalHook([&](forms::Form& shown) {
    seen = &shown == &f;
    EXPECT_TRUE(shown.Visible());
  });
  f.Show(forms::vbModal);
  // The lambda refers to locals of this test, so it must not stay installed after they are gone.
  forms::setModalHook(nullptr);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(f.Visible());  // hidden after the hook, so the caller goes on
}

TEST(Menu, CaptionsChecksShortcutsAndHiddenMenus) {
  TestForm f;
  forms::Menu file, open, sep, hidden, hiddenItem;
  file.initTopLevel(f, "file", "ファイル(&F)");
  int clicks = 0, hiddenClicks = 0;
  open.initItem(file, "open", "開く(&O)", QKeySequence(Qt::Key_F4));
  open.Click = [&] { ++clicks; };
  sep.initItem(file, "sep", "-");
  hidden.initTopLevel(f, "hidden", "Hidden");
  hidden.setVisible(false);
  hiddenItem.initItem(hidden, "item", "Item", QKeySequence(Qt::Key_F6));
  hiddenItem.Click = [&] { ++hiddenClicks; };
  EXPECT_TRUE(sep.isSeparator());
  EXPECT_FALSE(hidden.action()->isVisible());
  // The separator counts as an item; the item of the other top-level menu does not.
  EXPECT_EQ(file.items().size(), 2u);

  open.setChecked(true);
  // The mark was set by code just before, so a trigger that toggled it would leave it cleared.
  open.action()->trigger();  // a click never toggles the mark by itself
  EXPECT_TRUE(open.Checked());
  EXPECT_EQ(clicks, 1);

  f.Show();
  QApplication::setActiveWindow(f.window());
  QTest::keyClick(f.window(), Qt::Key_F4);
  EXPECT_EQ(clicks, 2);
  open.setVisible(false);
  QTest::keyClick(f.window(), Qt::Key_F4);
  EXPECT_EQ(clicks, 2);  // an invisible item's key does nothing
  QTest::keyClick(f.window(), Qt::Key_F6);
  EXPECT_EQ(hiddenClicks, 1);  // an item under a hidden top-level menu still has its key
}

// Ctrl+X is both this menu item's shortcut and the edit field's own cut key. The menu must get it
// first, while keys without a menu item, such as Ctrl+A, still reach the field.
TEST(Menu, ItsKeysWinOverAnEditField) {
  TestForm f;
  forms::Menu file, exitItem;
  file.initTopLevel(f, "file", "File");
  exitItem.initItem(file, "exi", "Exit", QKeySequence(Qt::CTRL | Qt::Key_X));
  int clicks = 0;
  exitItem.Click = [&] { ++clicks; };
  forms::ComboBox box;
  box.create(f, 0, 0, 2000, 300, forms::vbComboDropdown);
  box.setText("c:\\pics");
  f.Show();
  QApplication::setActiveWindow(f.window());
  QLineEdit* edit = static_cast<QComboBox*>(box.widget())->lineEdit();
  edit->setFocus();
  // With the whole text selected, a cut would empty the field, so unchanged text proves that none
  // took place.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.Text(), "c:\\pics");                      // not cut
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // no menu key: the field's own
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(box.Text(), "");
}

TEST(Label, ChangeAndAutoSize) {
  TestForm f;
  forms::Label l;
  // Only 90 twips wide, so the longer caption has to widen the label. The handler is attached
  // after this call, which leaves the first caption out of the count.
  l.create(f, 0, 0, 90, 180, "0");
  int changes = 0;
  l.Change = [&] { ++changes; };
  l.setAutoSize(true);
  l.setCaption(QStringLiteral("a much longer caption"));
  EXPECT_EQ(changes, 1);
  EXPECT_GT(l.Width(), 90);
  l.setCaption(QStringLiteral("a much longer caption"));
  EXPECT_EQ(changes, 1);
}

TEST(Timer, TicksWhileEnabled) {
  forms::Timer t;
  int ticks = 0;
  t.Tick = [&] { ++ticks; };
  t.setInterval(5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 1; }, 10000));
  t.setEnabled(false);
  const int stopped = ticks;
  QTest::qWait(30);  // six intervals of a timer that should no longer tick
  EXPECT_EQ(ticks, stopped);
}

TEST(Prompter, ScriptAnswersAndTranscript) {
  testing_support::ScriptedPrompter script;
  forms::setApplicationTitle("Quor");
  // Answers and inputs are queued ahead and used up by the boxes that need them: vbNo goes to the
  // yes/no question and "typed" to the input box. The plain info box in between uses none but is
  // still recorded, so the input box is entry 2 of the transcript.
  script.answer(forms::vbNo).input(QString("typed"));
  EXPECT_EQ(forms::MsgBox("終了しますか?", forms::vbYesNo), forms::vbNo);
  EXPECT_EQ(forms::MsgBox("info"), forms::vbOK);  // an OK box needs no answer
  EXPECT_EQ(forms::InputBox("name?", "T", "def"), "typed");
  ASSERT_EQ(script.transcript().size(), 3u);
  EXPECT_EQ(script.transcript()[0].title, "Quor");
  EXPECT_EQ(script.transcript()[0].style, forms::vbYesNo);
  EXPECT_EQ(script.transcript()[2].defaultText, "def");
  EXPECT_TRUE(script.scriptDone());
}

TEST(Fonts, DesignFontResolvesToAJapaneseFont) {
  forms::installFontSubstitutes();
  // QFontInfo tells which font was really matched, whereas QFont would only repeat the name asked
  // for.
  const QFontInfo info(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  EXPECT_TRUE(info.family().contains("IPA")) << info.family().toStdString();
}

TEST(Form, WindowStatesAndTheNormalRectangle) {
  TestForm f;
  f.setDesignClientSize(6000, 4500);
  f.Load();
  // The states run from 0 to 2, so -1 and 3 lie just outside either end. Each must raise error 380
  // and leave the state as it was, which the check after the loop confirms.
  for (int bad : {-1, 3, 7}) {
    try {
      f.setWindowState(bad);
      ADD_FAILURE() << bad;
    } catch (const lang::Error& e) {
      EXPECT_EQ(e.number(), 380);
    }
  }
  EXPECT_EQ(f.WindowState(), forms::vbNormal);
  // Moving a maximised window keeps it maximised and sets where it comes back to.
  f.setWindowState(forms::vbMaximized);
  // While the form is maximised, this rectangle is only remembered; the position and width are
  // checked after the return to normal, within four pixels.
  f.Move(1500, 1200, 7500, 6000);
  EXPECT_EQ(f.WindowState(), forms::vbMaximized);
  f.Show();
  f.setWindowState(forms::vbNormal);
  const double tpp = forms::Screen::TwipsPerPixelX();
  EXPECT_NEAR(f.Left(), 1500, 4 * tpp);
  EXPECT_NEAR(f.Width(), 7500, 4 * tpp);
}

// A key can pass through both the box and its inner field, so a handler on each would report it
// twice. Three keys sent by the two routes must give exactly three codes: 13 for each Return and
// 65 for A.
TEST(ComboBox, AKeyIsReportedOnceWhereverItArrives) {
  forms::Form f;
  forms::ComboBox box;
  box.create(f, 0, 0, 2000, 300, forms::vbComboDropdown);
  std::vector<int> codes;
  box.KeyDown = [&](int& code, int) { codes.push_back(code); };
  f.Show();
  // The window system delivers keys to the box, which passes them to its field; a key sent
  // to the field and left by it (Return) travels on to the box.
  QTest::keyClick(box.widget(), Qt::Key_Return);
  QTest::keyClick(static_cast<QComboBox*>(box.widget())->lineEdit(), Qt::Key_Return);
  QTest::keyClick(box.widget(), Qt::Key_A);
  EXPECT_EQ(codes, (std::vector<int>{13, 13, 65}));
}
