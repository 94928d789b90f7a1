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
  void setInterval(int ms);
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
