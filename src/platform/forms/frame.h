#pragma once
// The frame (a captioned container) and the option button. Option buttons that share a
// container form one group: choosing one clears the others.
#include <functional>

#include "platform/forms/control.h"

class QGroupBox;
class QRadioButton;

namespace forms {

class Frame : public Control, public Container {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption, bool visible = true);
  QString Caption() const;
  void setCaption(const QString& caption);
  QWidget* containerWidget() override { return widget(); }
  double pixelsPerUnitX() const override;
  double pixelsPerUnitY() const override;
};

class OptionButton : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption, bool visible = true);
  QString Caption() const;
  bool Value() const;
  // Choosing a button from code clears the others of its container and raises Click;
  // clearing it raises nothing.
  void setValue(bool on);
  // A user's click raises Click, also on the chosen button.
  std::function<void()> Click;

 protected:
  void applyGeometry() override;

 private:
  QRadioButton* button() const;
};

}  // namespace forms
