/*
 * Counts the paints of a child widget while a tight loop asks for a repaint and yields through
 * lang::DoEvents 2000 times, with a zero-interval timer running beside it. The timer must keep
 * ticking while the paints stay within a bound taken from the elapsed time.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/lang/events.h"

namespace {

class CountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

TEST(DoEvents, LetsTimersThroughButHoldsRepaintsToAboutOnePerFrame) {
  forms::Form f;  // the first form installs the throttle
  auto* w = new CountingWidget;
  w->setParent(f.containerWidget());
  w->resize(100, 100);
  w->show();
  f.setDesignClientSize(3000, 3000);
  f.Show();
  // The first paint must be over before the baseline is taken, or showing the window would count
  // against the loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->paints > 0; }, 10000));
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);
  const int before = w->paints;
  QElapsedTimer clock;
  clock.start();
  constexpr int kYields = 2000;
  for (int i = 0; i < kYields; ++i) {
    w->update();
    lang::DoEvents();
  }
  // One paint for each 16 ms, plus two to spare: a loop of 100 ms allows 100 / 16 + 2 = 8 paints.
  const qint64 frames = clock.elapsed() / 16 + 2;
  const int during = w->paints - before;
  EXPECT_GT(ticks, kYields / 2);  // timers got through at the yields
  EXPECT_LE(during, frames);
  // The held repaint arrives once the frame is over.
  const int afterLoop = w->paints;
  w->update();
  QElapsedTimer wait;
  wait.start();
  while (w->paints == afterLoop && wait.elapsed() < 10000) lang::DoEvents();
  EXPECT_GT(w->paints, afterLoop);
}
