#include <QTest>

#include "platform/lang/random.h"
#include "viewer_fixture.h"
#include "viewers/stepping.h"

TEST(Stepping, WhereNextPreviousAndRandomGo) {
  struct Row {
    int count, index, next, previous;
  } rows[] = {
      {1, 0, 0, 0},   // one file: both select it again
      {3, -1, 0, 0},  // nothing selected: both go to the first file
      {3, 2, 0, 1},   // the last file: next wraps to the first
      {3, 0, 1, 2},   // the first file: previous wraps to the last
      {3, 1, 2, 0},  {100000, 99998, 99999, 99997},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(quor::nextIndex(r.count, r.index), r.next) << r.count << " " << r.index;
    EXPECT_EQ(quor::previousIndex(r.count, r.index), r.previous) << r.count << " " << r.index;
  }
  EXPECT_EQ(quor::randomIndex(3, 0.0), 0);
  EXPECT_EQ(quor::randomIndex(3, 0.999999), 2);
  EXPECT_EQ(quor::randomIndex(3, 0.34), 1);
  EXPECT_EQ(quor::randomIndex(1, 0.7), 0);
}

TEST_F(ViewerTest, RandomOrderMayShowTheSameFileAgain) {
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  mini()->RndList_Click();
  lang::Randomize(7);
  int repeats = 0;
  int last = f.File1.ListIndex();
  for (int i = 0; i < 30; ++i) {
    mini()->listnext_Click();
    repeats += f.File1.ListIndex() == last;
    last = f.File1.ListIndex();
  }
  EXPECT_GT(repeats, 0);  // no memory of what was shown
  EXPECT_TRUE(mini()->RndList.Checked());
  EXPECT_FALSE(shared_.Rnd);  // the setting is never written by a viewer
}

TEST_F(ViewerTest, TheFirstMatchingKeyWinsAndOnlyItsSwitchesClear) {
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  f.File1.setListIndex(0);
  w.KeyFlag[78] = w.KeyFlag[66] = w.KeyFlag[83] = w.KeyFlag[82] = true;  // N, B, S, R
  w.LONB();
  EXPECT_EQ(f.File1.ListIndex(), 1);  // next wins over previous and the slideshow
  EXPECT_FALSE(w.KeyFlag[78]);
  EXPECT_TRUE(w.KeyFlag[66]);
  w.LONB();  // B now
  EXPECT_EQ(f.File1.ListIndex(), 0);
  EXPECT_FALSE(w.Slide.Enabled());
  w.LONB();  // S
  EXPECT_TRUE(w.Slide.Enabled());
  EXPECT_TRUE(w.Slideon.Checked());
  EXPECT_TRUE(w.KeyFlag[82]);  // a key without a command stays on until released
  w.keyUp(82);
  EXPECT_FALSE(w.KeyFlag[82]);
  // Real keys: Shift+X closes, as X does.
  QTest::keyClick(w.window(), Qt::Key_X, Qt::ShiftModifier);
  EXPECT_FALSE(w.loaded());
}

TEST_F(ViewerTest, EmptyListMakesEveryStepDoNothing) {
  drives_.mkdir(u'c', "empty");
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  quor::GoPath(f, "c:\\empty");
  const QString caption = mini()->Caption();
  mini()->listnext_Click();
  mini()->Back_Click();
  mini()->Slideon_Click();
  mini()->Slide_Timer();
  EXPECT_EQ(mini()->Caption(), caption);
  EXPECT_EQ(f.File1.ListIndex(), -1);
  EXPECT_TRUE(mini()->Slide.Enabled());  // the slideshow runs on without effect
}

TEST_F(ViewerTest, SlideshowStepsAtTheIntervalEvenFromASettingOfZero) {
  quor::Form1& f = picturesWindow();
  shared_.SlideShowTimer = 0;
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  EXPECT_EQ(w.Slide.Interval(), 1);
  int steps = 0;
  const auto click = f.File1.Click;
  f.File1.Click = [&] {
    ++steps;
    click();
  };
  w.Slideon_Click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return steps > 1; }, 10000));
  w.Slideon_Click();
  EXPECT_FALSE(w.Slide.Enabled());
  EXPECT_FALSE(w.Slideon.Checked());
}

TEST_F(ViewerTest, RequestsDuringAStepBecomeOnePendingStep) {
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  f.File1.setListIndex(0);
  // A burst of requests arrives during the step's yield, as a held key's repeats do.
  forms::Timer burst;
  int fired = 0;
  burst.Tick = [&] {
    if (++fired >= 20) burst.setEnabled(false);
    w.listnext_Click();
  };
  burst.setInterval(1);
  QTest::qWait(3);
  for (int i = 0; i < 10; ++i) {
    QThread::msleep(3);
    w.listnext_Click();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 20 && w.stepDepth() == 0; }, 10000));
  EXPECT_EQ(w.deepestStep(), 1);  // never a step inside a step
  // Whatever ran last, the window comes to show the main window's current file.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return w.Caption() == "ミニマムウィンドウ - " + shared_.SelFile; }, 10000))
      << w.Caption().toStdString();
}

TEST_F(ViewerTest, ClosingDuringAStepEndsTheStep) {
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  const QString caption = w.Caption();
  forms::Timer closer;
  closer.Tick = [&] {
    closer.setEnabled(false);
    w.ExitF_Click();
  };
  closer.setInterval(1);
  QTest::qWait(0);
  QThread::msleep(5);
  w.listnext_Click();  // its yield runs the close
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(w.Caption(), caption);  // no refresh after the close
  EXPECT_EQ(mini(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.MiniWindowSlot.retiredCount() == 0; }, 10000));
}
