#include "platform/forms/frame.h"

#include <QGroupBox>
#include <QRadioButton>

namespace forms {

void Frame::create(Container& parent, double left, double top, double width, double height,
                   const QString& caption, bool visible) {
  attach(parent, new QGroupBox(caption), left, top, width, height, visible);
}

QString Frame::Caption() const { return static_cast<QGroupBox*>(widget())->title(); }
void Frame::setCaption(const QString& caption) {
  static_cast<QGroupBox*>(widget())->setTitle(caption);
}

// A frame measures its inside in its form's units.
double Frame::pixelsPerUnitX() const {
  return container() ? container()->pixelsPerUnitX() : Container::pixelsPerUnitX();
}
double Frame::pixelsPerUnitY() const {
  return container() ? container()->pixelsPerUnitY() : Container::pixelsPerUnitY();
}

QRadioButton* OptionButton::button() const { return static_cast<QRadioButton*>(widget_.data()); }

void OptionButton::create(Container& parent, double left, double top, double width, double height,
                          const QString& caption, bool visible) {
  auto* b = new QRadioButton(caption);
  attach(parent, b, left, top, width, height, visible);
  QObject::connect(b, &QRadioButton::clicked, owner(), [this] {
    if (Click) Click();
  });
}

QString OptionButton::Caption() const { return button()->text(); }
bool OptionButton::Value() const { return button()->isChecked(); }

void OptionButton::setValue(bool on) {
  if (on == Value()) return;
  if (!on) {
    // An exclusive button cannot be cleared by itself.
    SignalGuard guard(button());
    button()->setAutoExclusive(false);
    button()->setChecked(false);
    button()->setAutoExclusive(true);
    return;
  }
  {
    SignalGuard guard(button());
    button()->setChecked(true);
  }
  if (Click) Click();
}

}  // namespace forms
