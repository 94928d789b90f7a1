/*
 * Keeps a value beside a QSlider: a user's move comes in through onUserValue and a call from code
 * through setValue, and both raise Change only for a new value.
 */
#include "platform/forms/slider.h"

#include <QSlider>

#include "platform/lang/error.h"

namespace forms {

QSlider* Slider::slider() const { return static_cast<QSlider*>(widget_.data()); }

void Slider::create(Container& parent, double left, double top, double width, double height,
                    int min, int max, bool visible) {
  auto* s = new QSlider(Qt::Horizontal);
  min_ = min;
  max_ = max;
  value_ = min;
  s->setRange(min, max);
  s->setValue(min);
  s->setTickPosition(QSlider::TicksBelow);
  // A tenth of the range, at least 1: 0 to 100 gives 10, while 0 to 5 gives 0 and is raised to 1.
  s->setTickInterval(std::max(1, (max - min) / 10));
  attach(parent, s, left, top, width, height, visible);
  QObject::connect(s, &QSlider::valueChanged, owner(), [this](int v) { onUserValue(v); });
}

void Slider::onUserValue(int v) {
  if (v == value_) return;
  value_ = v;
  if (Change) Change();
}

void Slider::setValue(int v) {
  // Checked before anything is stored, so a rejected value leaves the slider as it was.
  if (v < min_ || v > max_) throw lang::Error(lang::errInvalidProperty);
  if (v == value_) return;
  value_ = v;
  {
    SignalGuard guard(slider());
    slider()->setValue(v);
  }
  if (Change) Change();
}

}  // namespace forms
