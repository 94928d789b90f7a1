#include "platform/forms/timer.h"

#include <QTimer>
#include <algorithm>

namespace forms {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (Tick) Tick();
  });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
  interval_ = std::clamp(ms, 0, 65535);
  restart();
}

int Timer::clampedInterval(long long ms) {
  return static_cast<int>(std::clamp<long long>(ms, 1, 65535));
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

void Timer::restart() {
  // An interval of 0 stops the timer, as it does for the control.
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

}  // namespace forms
