#pragma once
// The base of every control: a Qt widget placed in a container (a form or a picture box)
// with its geometry in the container's scale units, and the common events.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/forms/drop.h"

class QMouseEvent;

namespace forms {

class Control;

// A form or a picture box: a widget that holds controls and its scale (twips per unit).
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* containerWidget() = 0;
  // Pixels per unit of the container's scale (1/15 for twips at 96 DPI, 1 for pixels).
  virtual double pixelsPerUnitX() const;
  virtual double pixelsPerUnitY() const;
};

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using KeyHandler = std::function<void(int& keyCode, int shift)>;

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  QString Name;

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void setLeft(double v);
  void setTop(double v);
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  void Move(double left, double top, double width, double height);

  bool Visible() const { return visible_; }
  virtual void setVisible(bool v);
  bool Enabled() const { return enabled_; }
  virtual void setEnabled(bool v);
  QString ToolTipText() const { return toolTip_; }
  void setToolTipText(const QString& text);
  QColor BackColor() const { return backColor_; }
  virtual void setBackColor(const QColor& c);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  void setFont(const QString& family, double pointSize, bool japaneseCharset = false);
  // Changes only the size of the font the control has.
  void setFontSize(double pointSize);

  void SetFocus();
  bool hasFocus() const;
  void ZOrder(int position = 0);
  virtual void Refresh();

  // True when the control and every container up to its form are shown.
  bool isShowing() const;
  Container* container() const { return container_; }
  QWidget* widget() const { return widget_; }

  // Raises MouseMove for a position in the widget's pixels, as the window system reports one.
  void raiseMouseMove(int button, int shift, double xPixels, double yPixels);

  // vbOLEDropManual makes the control take drops and raise OLEDragDrop; vbOLEDropNone refuses
  // them (an edit field then no longer inserts dropped text either).
  int OLEDropMode() const { return oleDropMode_; }
  void setOLEDropMode(int mode);

  MouseHandler MouseDown, MouseMove, MouseUp;
  DropHandler OLEDragDrop;
  KeyHandler KeyDown, KeyUp;
  std::function<void()> GotFocus, LostFocus, DblClick;

 protected:
  // Places the widget into the container at its design geometry and hooks the events.
  void attach(Container& parent, QWidget* widget, double left, double top, double width,
              double height, bool visible = true);
  virtual void applyGeometry();
  // Widget events the control reports; derived controls may extend.
  virtual bool filterEvent(QObject* watched, QEvent* event);
  // Reports the events of a child widget (an edit field inside the control) to filterEvent.
  void watch(QObject* child);
  // Converts a widget position in pixels to the container's units.
  double unitsX(double pixels) const;
  double unitsY(double pixels) const;

  // The context of the widget's connections to the control: the widget may outlive the
  // control (its form's window goes after the form's controls), and a connection with this
  // context ends with the control.
  QObject* owner() const { return bridge_; }

  QPointer<QWidget> widget_;
  Container* container_ = nullptr;

 private:
  class Bridge;
  friend class Bridge;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  QString toolTip_;
  QColor backColor_;
  int mousePointer_ = 0;
  int oleDropMode_ = vbOLEDropNone;
  QObject* bridge_ = nullptr;
  void keepFocusWhileHidden();
  void giveFocusBack();
  QPointer<QWidget> focusWhileHidden_;

 protected:
  // On while the focus leaves and comes back around a hide and show: no focus events then.
  bool quietFocus_ = false;
};

// A mouse release that a control had is not the form's: the release travels on to the form
// after the control's handler returns, and a handler that ran a menu or stepped a picture may
// have left the pointer over the form's own surface by then.
void noteControlRelease(const QMouseEvent& event);
bool isControlRelease(const QMouseEvent& event);

// Widgets updated from code must not raise their events a second time.
class SignalGuard {
 public:
  explicit SignalGuard(QObject* o) : o_(o), old_(o ? o->blockSignals(true) : false) {}
  ~SignalGuard() {
    if (o_) o_->blockSignals(old_);
  }

 private:
  QObject* o_;
  bool old_;
};

}  // namespace forms
