#include "platform/lang/events.h"

#include <time.h>

#include <QCoreApplication>

namespace lang {

namespace {
int depth = 0;
constexpr long long kFrameNs = 16'000'000;
// The coarse clock: a few milliseconds' resolution is enough to pace by frames, and reading it
// costs a fraction of the precise one, which matters when it is asked once per item.
long long coarseNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}
long long lastYieldEnd = 0;  // 0: none yet
}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } counted;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastYieldEnd = coarseNs();
}

void DoEventsWhenDue() {
  if (lastYieldEnd == 0 || coarseNs() - lastYieldEnd >= kFrameNs) DoEvents();
}

int yieldDepth() { return depth; }

}  // namespace lang
