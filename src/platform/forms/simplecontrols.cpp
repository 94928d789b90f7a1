/*
 * Wraps Qt widgets as controls that report changes and presses through Change or Click. The scroll
 * bar and the check box keep their own copy of the value: a user's action arrives by a Qt signal
 * and updates the copy, while a setter updates the copy first and then the widget under a
 * SignalGuard, so that one change raises one event. A control's create builds the widget and has
 * to run before the methods that touch it.
 */
#include "platform/forms/simplecontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/forms/fittext.h"
#include "platform/forms/form.h"

namespace forms {

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget_.data()); }

void ScrollBar::create(Container& parent, double left, double top, double width, double height,
                       bool vertical, bool visible) {
  auto* b = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
  attach(parent, b, left, top, width, height, visible);
  syncWidget();
  QObject::connect(b, &QScrollBar::valueChanged, owner(), [this](int v) { onUserValue(v); });
}

void ScrollBar::syncWidget() {
  SignalGuard guard(bar());
  // Range before value: QScrollBar clamps a value to the range it has at that moment, so 200 set
  // first on a new bar, whose range is 0 to 99, would end as 99.
  bar()->setRange(min_, max_);
  bar()->setSingleStep(small_);
  bar()->setPageStep(large_);
  bar()->setValue(value_);
}

void ScrollBar::onUserValue(int v) {
  if (v == value_) return;
  value_ = v;
  if (Change) Change();
}

void ScrollBar::setMin(int v) {
  min_ = v;
  syncWidget();
  // The bounds may stand in either order: with Min 10 and Max 0 a value of 5 stays.
  if (value_ < std::min(min_, max_) || value_ > std::max(min_, max_)) setValue(min_);
}

void ScrollBar::setMax(int v) {
  max_ = v;
  syncWidget();
  // Lowering Max from 100 to 50 with the value at 80 moves the value to 50 and raises Change; with
  // Max below Min, a value out of range goes to Min.
  if (value_ > std::max(min_, max_) || value_ < std::min(min_, max_))
    setValue(max_ < min_ ? min_ : max_);
}

void ScrollBar::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  syncWidget();
  if (Change) Change();
}

void ScrollBar::setSmallChange(int v) {
  small_ = std::max(1, v);
  syncWidget();
}

void ScrollBar::setLargeChange(int v) {
  large_ = std::max(1, v);
  syncWidget();
}

void StatusBar::create(Container& parent, double height, bool visible) {
  auto* l = new QLabel;
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setTextFormat(Qt::PlainText);
  height_ = height;
  attach(parent, l, 0, 0, 0, height, visible);
  align();
}

void StatusBar::align() {
  QWidget* host = container() ? container()->containerWidget() : nullptr;
  if (!host) return;
  const double w = host->width() / container()->pixelsPerUnitX();
  // Pixels to the container's units: 600 pixels at 0.1 pixels per unit are 6000 units, so a bar
  // 300 high starts at 5700.
  const double h = host->height() / container()->pixelsPerUnitY();
  Move(0, h - height_, w, height_);
}

void StatusBar::setSimpleText(const QString& text) {
  text_ = text;
  static_cast<QLabel*>(widget_.data())->setText(text);
}

void CheckBox::create(Container& parent, double left, double top, double width, double height,
                      const QString& caption, bool visible) {
  auto* c = new QCheckBox(caption);
  attach(parent, c, left, top, width, height, visible);
  QObject::connect(c, &QCheckBox::toggled, owner(), [this](bool on) {
    value_ = on ? 1 : 0;
    if (Click) Click();
  });
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  // The number is kept as given and any nonzero one shows as checked, so going from 1 to 2 leaves
  // the tick alone but still raises Click.
  value_ = v;
  {
    SignalGuard guard(widget_);
    static_cast<QCheckBox*>(widget_.data())->setChecked(v != 0);
  }
  if (Click) Click();
}

QString CheckBox::Caption() const { return static_cast<QCheckBox*>(widget_.data())->text(); }

void CheckBox::applyGeometry() {
  Control::applyGeometry();
  condenseCaptionOf(static_cast<QCheckBox*>(widget_.data()));
}

void CommandButton::create(Container& parent, double left, double top, double width, double height,
                           const QString& caption, bool visible) {
  auto* b = new QPushButton(caption);
  attach(parent, b, left, top, width, height, visible);
  QObject::connect(b, &QPushButton::clicked, owner(), [this] {
    if (Click) Click();
  });
}

QString CommandButton::Caption() const { return static_cast<QPushButton*>(widget_.data())->text(); }
void CommandButton::setCaption(const QString& caption) {
  static_cast<QPushButton*>(widget_.data())->setText(caption);
}
// Calls Click directly, not through the widget's clicked signal, and does nothing while the button
// is disabled.
void CommandButton::press() {
  if (Enabled() && Click) Click();
}

void CommandButton::setDefault(bool on) {
  default_ = on;
  // With no form found, only the flag changes.
  if (Form* form = formOf(widget_)) form->setDefaultButton(on ? widget_.data() : nullptr, this);
}

void CommandButton::setCancel(bool on) {
  cancel_ = on;
  if (Form* form = formOf(widget_)) form->setCancelButton(on ? widget_.data() : nullptr, this);
}

void Toolbar::create(Container& parent, double left, double top, double width, double height) {
  attach(parent, new QWidget, left, top, width, height, false);
}

}  // namespace forms
