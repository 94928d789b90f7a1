#include "platform/forms/framestep.h"

namespace forms {

namespace {
constexpr qint64 kFrameMs = 16;
}

FrameStep::FrameStep(std::function<void()> step) : step_(std::move(step)) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { flush(); });
}

void FrameStep::run() {
  // Cleared before the step, so a request made inside it stays pending.
  pending_ = false;
  last_.restart();
  step_();
}

void FrameStep::request() {
  // A gathered run is due already: nothing to ask of the clock.
  if (pending_) return;
  if (!last_.isValid() || last_.elapsed() >= kFrameMs) {
    timer_.stop();
    run();
    return;
  }
  pending_ = true;
  if (!timer_.isActive()) timer_.start(static_cast<int>(kFrameMs - last_.elapsed()));
}

void FrameStep::flush() {
  if (pending_) run();
}

}  // namespace forms
