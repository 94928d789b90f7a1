#pragma once
// Scroll bars, the status bar, check boxes, command buttons and the hidden toolbar.
#include <functional>

#include "platform/forms/control.h"

class QScrollBar;

namespace forms {

class ScrollBar : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool vertical, bool visible = true);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return small_; }
  int LargeChange() const { return large_; }
  void setMin(int v);
  void setMax(int v);
  // Raises Change when the value changes.
  void setValue(int v);
  void setSmallChange(int v);
  void setLargeChange(int v);
  std::function<void()> Change, Scroll;

 private:
  QScrollBar* bar() const;
  void syncWidget();
  void onUserValue(int v);
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

// The status bar: one line of text along the form's bottom edge.
class StatusBar : public Control {
 public:
  void create(Container& parent, double height, bool visible = true);
  QString SimpleText() const { return text_; }
  void setSimpleText(const QString& text);
  // Keeps the bar at the bottom edge, full width, as an aligned control is.
  void align();

 private:
  QString text_;
  double height_ = 0;
};

class CheckBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption, bool visible = true);
  int Value() const { return value_; }
  // Raises Click when the value changes.
  void setValue(int v);
  QString Caption() const;
  std::function<void()> Click;

 protected:
  void applyGeometry() override;

 private:
  int value_ = 0;
};

class CommandButton : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption, bool visible = true);
  QString Caption() const;
  void setCaption(const QString& caption);
  // Runs Click as a press of the button does.
  void press();
  // The form's default button answers Enter and its cancel button Esc, wherever the focus is
  // in the form (a focused button answers Enter itself). One of each per form.
  bool Default() const { return default_; }
  void setDefault(bool on);
  bool Cancel() const { return cancel_; }
  void setCancel(bool on);
  std::function<void()> Click;

 private:
  bool default_ = false, cancel_ = false;
};

// The toolbar is part of the window's design but never shown; its height enters layouts.
class Toolbar : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height);
};

}  // namespace forms
