/*
 * Checks how a modeless slot owns its windows, and then form styles, menu bar visibility and the
 * limits of timer intervals. The slot tests pass open() a factory and count living objects through
 * a variable shared with the windows. Unload makes the slot stop offering a window at once, while
 * the object stays retired until the event loop runs again or the slot itself is destroyed. The
 * order of yields, unloads and waits therefore decides what each count should be.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/modeless.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"

namespace {

// Counts the live objects, so a test sees when the slot destroys one.
class Counted : public forms::Form {
 public:
  explicit Counted(int& alive) : alive_(alive) { ++alive_; }
  ~Counted() override { --alive_; }
  // A handler that yields, during which something unloads the window.
  bool stepThatYields() {
    // Timer ticks are delivered inside this call, so loaded() may run on a window that was
    // unloaded a moment ago. That is valid only while the slot keeps the object.
    lang::DoEvents();
    return loaded();
  }

 private:
  // Refers to the test's counter, which has to outlive the window; the tests declare it before the
  // slot so the destructor can still write to it.
  int& alive_;
};

}  // namespace

TEST(ModelessSlot, OneOpenWindowAndAFreshOneAfterUnload) {
  int alive = 0;
  forms::ModelessSlot slot;
  auto make = [&] { return std::make_unique<Counted>(alive); };
  Counted& first = slot.open<Counted>(make);
  first.Show();
  EXPECT_EQ(&slot.open<Counted>(make), &first);  // open already: the same window
  EXPECT_EQ(alive, 1);

  first.Unload();
  EXPECT_EQ(slot.get<Counted>(), nullptr);
  Counted& second = slot.open<Counted>(make);
  // Comparing addresses tells the objects apart only while the first still exists, since a freed
  // address could be reused for the second.
  EXPECT_NE(&second, &first);
  // The unloaded one goes, the open one stays.
  EXPECT_TRUE(QTest::qWaitFor([&] { return alive == 1 && slot.retiredCount() == 0; }, 10000));
  EXPECT_EQ(slot.retiredCount(), 0);
  EXPECT_TRUE(slot.isOpen());
}

TEST(ModelessSlot, NeverDestroysAWindowWhileItsHandlerYields) {
  int alive = 0;
  forms::ModelessSlot slot;
  Counted& w = slot.open<Counted>([&] { return std::make_unique<Counted>(alive); });
  w.Show();
  // A timer unloads the window during the handler's yield, as a close key would.
  forms::Timer closer;
  closer.Tick = [&] {
    // Switched off first, so that the timer unloads the window only once.
    closer.setEnabled(false);
    w.Unload();
  };
  closer.setInterval(1);
  QTest::qWait(0);
  bool stillLoaded = true;
  // If the tick never comes, the loop ends here and the check on stillLoaded fails instead of the
  // test hanging.
  const QDeadlineTimer deadline(10000);
  while (stillLoaded && !deadline.hasExpired()) {
    QThread::msleep(2);  // the timer is due when the handler yields
    stillLoaded = w.stepThatYields();
    // The handler is still running: its object must be alive, the slot already let go.
    EXPECT_EQ(alive, 1);
  }
  EXPECT_FALSE(stillLoaded);
  EXPECT_FALSE(slot.isOpen());
  // The window now counts as retired; it is destroyed during the wait below, when no handler of
  // its own is running.
  EXPECT_EQ(slot.retiredCount(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return alive == 0; }, 10000));
}

TEST(ModelessSlot, DestroysWhatItHoldsWithItself) {
  int alive = 0;
  {
    forms::ModelessSlot slot;
    slot.open<Counted>([&] { return std::make_unique<Counted>(alive); }).Show();
    forms::ModelessSlot other;
    other.open<Counted>([&] { return std::make_unique<Counted>(alive); }).Unload();
    // One slot holds an open window and the other a retired one. No events run before the block
    // ends, so the slots' destructors must account for both.
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
}

TEST(FormStyle, ToolWindowFullScreenAndBadValues) {
  forms::Form f;
  f.setBorderStyle(forms::bsSizableToolWindow);
  const Qt::WindowFlags flags = f.window()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Tool));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(f.BorderStyle(), forms::bsSizableToolWindow);
  for (int bad : {-1, 6}) {
    try {
      f.setBorderStyle(bad);
      // ADD_FAILURE lets the loop go on to the second value, where FAIL would leave the test.
      ADD_FAILURE() << bad;
    } catch (const lang::Error& e) {
      EXPECT_EQ(e.number(), lang::errInvalidProperty);
    }
  }

  forms::Form main, full;
  main.Show();
  full.setFullScreen(true, &main);
  full.Show();
  // The expected screen is the one showing main, because main was passed to setFullScreen.
  const QRect screen = main.window()->screen()->geometry();
  EXPECT_EQ(full.window()->geometry(), screen);
  EXPECT_TRUE(full.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_DOUBLE_EQ(full.ScaleWidth(), forms::pixelsToTwipsX(screen.width()));
  EXPECT_DOUBLE_EQ(full.screenRect().height(), forms::pixelsToTwipsY(screen.height()));
}

TEST(FormStyle, NoMenuBarWhenItsOnlyTopLevelMenuIsHidden) {
  forms::Form f;
  forms::Menu popup, item;
  popup.initTopLevel(f, "PPP", "PopMenu");
  item.initItem(popup, "ExitF", "閉じる(&Q)");
  popup.setVisible(false);
  f.setDesignClientSize(3000, 1500);
  f.Show();
  EXPECT_TRUE(f.menuBar()->isHidden());
  // An offset of 0 means the hidden bar takes no height from the client area.
  EXPECT_EQ(f.window()->findChild<QWidget*>("client")->y(), 0);
  EXPECT_DOUBLE_EQ(f.ScaleHeight(), f.window()->height() * forms::Screen::TwipsPerPixelY());

  popup.setVisible(true);  // a visible menu brings the bar back
  EXPECT_FALSE(f.menuBar()->isHidden());
}

// Results stay within 1 to 65535: 0 and -5 rise to 1, 500 passes unchanged and 70000 comes down to
// 65535.
TEST(Timer, IntervalFromASettingAlwaysTicks) {
  struct Row {
    long long in;
    int out;
  } rows[] = {{0, 1}, {-5, 1}, {1, 1}, {500, 500}, {65535, 65535}, {70000, 65535}};
  for (const Row& r : rows) EXPECT_EQ(forms::Timer::clampedInterval(r.in), r.out) << r.in;
}
