#pragma once
// A horizontal slider over a whole-number range, raising Change when its value changes.
#include <functional>

#include "platform/forms/control.h"

class QSlider;

namespace forms {

class Slider : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height, int min = 0,
              int max = 10, bool visible = true);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // Raises Change when the value changes; a value outside Min..Max is error 380.
  void setValue(int v);
  std::function<void()> Change;

 private:
  QSlider* slider() const;
  void onUserValue(int v);
  int min_ = 0, max_ = 10, value_ = 0;
};

}  // namespace forms
