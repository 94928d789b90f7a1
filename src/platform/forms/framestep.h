#pragma once
// A step that runs at most about once per frame (16 ms): the first request after a quiet
// frame runs at once, later ones in the same frame are gathered into one run when the frame
// is over. Loops that change a control per item then cost only their own bookkeeping.
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace forms {

class FrameStep {
 public:
  explicit FrameStep(std::function<void()> step);
  void request();
  // Runs a gathered request now.
  void flush();
  bool pending() const { return pending_; }

 private:
  void run();
  std::function<void()> step_;
  QElapsedTimer last_;
  QTimer timer_;
  bool pending_ = false;
};

}  // namespace forms
