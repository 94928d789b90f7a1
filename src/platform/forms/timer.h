#pragma once
// A timer control: ticks every Interval milliseconds (1 to 65535) while Enabled.
#include <functional>
#include <memory>

class QTimer;

namespace forms {

class Timer {
 public:
  Timer();
  ~Timer();
  int Interval() const { return interval_; }
  // 0 stops the timer, as it does for the control; values beyond 0 to 65535 are limited.
  void setInterval(int ms);
  // An interval from a setting, limited to 1 to 65535 so that an enabled timer always ticks.
  static int clampedInterval(long long ms);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  std::function<void()> Tick;  // the control's Timer event

 private:
  void restart();
  std::unique_ptr<QTimer> timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace forms
