// End ends the process even when what runs after it would keep the process alive. Each case
// runs in a process of its own (a death test), since End ends the process it runs in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/lang/events.h"

namespace {

// A handler that goes on yielding long after it asked for the end (a walk over a big tree
// that the exit interrupted).
void endThenKeepYielding() {
  QTimer::singleShot(0, [] {
    forms::End();
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 30000) lang::DoEvents();
  });
  QApplication::exec();
}

// The end asked for before the loop runs (an exit confirmed while the start yields), and the
// loop entered afterwards; it would otherwise run until something else stopped it.
void endThenEnterTheLoop() {
  forms::End();
  QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
  QApplication::exec();
}

struct Case {
  const char* name;
  void (*run)();
};

}  // namespace

TEST(EndDeathTest, TheProcessEndsWithinSecondsWhateverStillRuns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& c : {Case{"a handler still yielding", endThenKeepYielding},
                        Case{"the loop entered after the end", endThenEnterTheLoop}}) {
    SCOPED_TRACE(c.name);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EXIT(c.run(), testing::ExitedWithCode(0), "");
    EXPECT_LT(timer.elapsed(), 15000);
  }
}
