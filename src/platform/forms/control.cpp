/*
 * Keeps a control's geometry and look as plain values and pushes them to a Qt widget, and turns
 * that widget's events into calls of the control's handlers. Geometry stays in the container's
 * units and becomes pixels only when applied. Attaching comes first: it stores the widget and
 * container and creates the filter object through which events arrive. Setters record their value
 * and skip the widget when there is none. Hiding and showing share a remembered focus widget and a
 * flag that mutes focus events.
 */
#include "platform/forms/control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

namespace forms {

double Container::pixelsPerUnitX() const { return 1.0 / Screen::TwipsPerPixelX(); }
double Container::pixelsPerUnitY() const { return 1.0 / Screen::TwipsPerPixelY(); }

// Event filters and connection contexts must be QObjects, which Control is not. The call to
// filterEvent is virtual, so a derived control's override sees the event first.
class Control::Bridge : public QObject {
 public:
  explicit Bridge(Control* c) : control_(c) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    return control_->filterEvent(watched, event);
  }

 private:
  Control* control_;
};

// Deleting the bridge removes its filters and ends the connections that use it as context. The
// widget itself is not deleted here.
Control::~Control() { delete bridge_; }

void Control::attach(Container& parent, QWidget* widget, double left, double top, double width,
                     double height, bool visible) {
  container_ = &parent;
  widget_ = widget;
  // Qt hides a widget when its parent changes, so visibility is set last, after the geometry is in
  // place.
  widget->setParent(parent.containerWidget());
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  visible_ = visible;
  // owner() is null until this point, so derived controls connect their signals after attach.
  bridge_ = new Bridge(this);
  widget->installEventFilter(bridge_);
  applyGeometry();
  widget->setVisible(visible);
}

// Does nothing before attach. The base filterEvent ignores a child's events, so an override has to
// handle them, as ComboBox does.
void Control::watch(QObject* child) {
  if (child && bridge_) child->installEventFilter(bridge_);
}

// Works from the stored values, so rounding never builds up: at 15 twips per pixel a left of 100
// lands on pixel 7, while Left() still gives 100. Position and size round separately. Negative
// sizes are cut to 0 here too, because attach stores them as given.
void Control::applyGeometry() {
  if (!widget_ || !container_) return;
  const double px = container_->pixelsPerUnitX(), py = container_->pixelsPerUnitY();
  widget_->setGeometry(static_cast<int>(std::lround(left_ * px)),
                       static_cast<int>(std::lround(top_ * py)),
                       std::max(0, static_cast<int>(std::lround(width_ * px))),
                       std::max(0, static_cast<int>(std::lround(height_ * py))));
}

void Control::setLeft(double v) {
  left_ = v;
  applyGeometry();
}
void Control::setTop(double v) {
  top_ = v;
  applyGeometry();
}
void Control::setWidth(double v) {
  width_ = std::max(0.0, v);
  applyGeometry();
}
void Control::setHeight(double v) {
  height_ = std::max(0.0, v);
  applyGeometry();
}

// Sets all four values before one geometry update. It does not go through the virtual setWidth and
// setHeight, so their overrides do not run.
void Control::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0.0, width);
  height_ = std::max(0.0, height);
  applyGeometry();
}

void Control::setVisible(bool v) {
  visible_ = v;
  if (!widget_) return;
  // The focus must be noted before the widget hides, and can return only once it is visible again.
  if (!v) keepFocusWhileHidden();
  widget_->setVisible(v);
  if (v) giveFocusBack();
}

void Control::keepFocusWhileHidden() {
  // The toolkit hands the focus of a widget it hides to the next one, whose focus handlers
  // then run; the platform's control keeps it instead, so a control hidden and shown again
  // inside one handler (the tree while it changes its nodes) still has the keyboard.
  QWidget* focus = QApplication::focusWidget();
  // A widget already hidden is left alone, so hiding twice keeps the focus remembered the first
  // time.
  if (!focus || !widget_->isVisible() || (focus != widget_ && !widget_->isAncestorOf(focus)))
    return;
  focusWhileHidden_ = focus;
  quietFocus_ = true;
  focus->clearFocus();
  quietFocus_ = false;
}

void Control::giveFocusBack() {
  // The note is cleared before use, so it serves one show only. Focus that has meanwhile gone to
  // another widget is not taken back.
  QPointer<QWidget> focus = focusWhileHidden_;
  focusWhileHidden_ = nullptr;
  if (!focus || QApplication::focusWidget() || !focus->isVisible()) return;
  quietFocus_ = true;
  focus->setFocus(Qt::OtherFocusReason);
  quietFocus_ = false;
}

void Control::setEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void Control::setToolTipText(const QString& text) {
  toolTip_ = text;
  if (widget_) widget_->setToolTip(text);
}

void Control::setBackColor(const QColor& c) {
  backColor_ = c;
  if (!widget_) return;
  QPalette pal = widget_->palette();
  // Widgets differ in which of these two roles they paint as background, so both are set.
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Base, c);
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}

void Control::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (!widget_) return;
  if (pointer == vbDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(static_cast<Qt::CursorShape>(qtCursorShape(pointer)));
}

// Starts from a new font, so earlier bold or italic settings are dropped; setFontSize keeps them.
void Control::setFont(const QString& family, double pointSize, bool /*japaneseCharset*/) {
  if (!widget_) return;
  QFont f(family);
  f.setPointSizeF(pointSize);
  widget_->setFont(f);
}

void Control::setFontSize(double pointSize) {
  if (!widget_) return;
  QFont f = widget_->font();
  f.setPointSizeF(pointSize);
  widget_->setFont(f);
}

void Control::SetFocus() {
  // Qt would remember a request made to a hidden widget and honour it on showing; here it is
  // dropped.
  if (widget_ && isShowing()) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::ZOrder(int position) {
  if (!widget_) return;
  if (position == 0)
    widget_->raise();
  else
    widget_->lower();
}

void Control::Refresh() {
  if (widget_) widget_->update();
}

bool Control::isShowing() const { return widget_ && widget_->isVisible(); }

// The inverse of the scaling in applyGeometry: 20 pixels at 1/15 pixel per unit give 300 units.
// Without a container, pixels pass through unchanged.
double Control::unitsX(double pixels) const {
  return container_ ? pixels / container_->pixelsPerUnitX() : pixels;
}
double Control::unitsY(double pixels) const {
  return container_ ? pixels / container_->pixelsPerUnitY() : pixels;
}

void Control::setOLEDropMode(int mode) {
  // Any mode other than manual counts as none.
  oleDropMode_ = mode == vbOLEDropManual ? vbOLEDropManual : vbOLEDropNone;
  if (!widget_) return;
  if (oleDropMode_ == vbOLEDropNone) {
    detail::removeDropTarget(widget_);
    return;
  }
  detail::installDropTarget(
      widget_, [](const QPoint&) { return true; },
      [this](const DropData& data, int button, int shift, const QPointF& at) {
        int effect = vbDropEffectCopy;
        if (OLEDragDrop) OLEDragDrop(data, effect, button, shift, unitsX(at.x()), unitsY(at.y()));
      });
}

void Control::raiseMouseMove(int button, int shift, double xPixels, double yPixels) {
  if (MouseMove) MouseMove(button, shift, unitsX(xPixels), unitsY(yPixels));
}

namespace {
// Identifies a release by values that stay the same when Qt passes it to a parent widget; the
// local position would change.
struct SeenRelease {
  quint64 timestamp = 0;
  Qt::MouseButton button = Qt::NoButton;
  QPointF global;
  bool operator==(const SeenRelease&) const = default;
};
SeenRelease& lastControlRelease() {
  static SeenRelease seen;
  return seen;
}
SeenRelease releaseOf(const QMouseEvent& event) {
  return {event.timestamp(), event.button(), event.globalPosition()};
}
}  // namespace

void noteControlRelease(const QMouseEvent& event) { lastControlRelease() = releaseOf(event); }
bool isControlRelease(const QMouseEvent& event) { return lastControlRelease() == releaseOf(event); }

bool Control::filterEvent(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      // A move has no button of its own, so it reports the buttons held down, while press and
      // release report the one that changed.
      auto* me = static_cast<QMouseEvent*>(event);
      const QPointF p = me->position();
      const int shift = shiftOf(me->modifiers());
      if (event->type() == QEvent::MouseButtonPress && MouseDown)
        MouseDown(buttonOf(me->button()), shift, unitsX(p.x()), unitsY(p.y()));
      else if (event->type() == QEvent::MouseButtonRelease) {
        // Noted even when no MouseUp handler is set, and before one runs.
        noteControlRelease(*me);
        if (MouseUp) MouseUp(buttonOf(me->button()), shift, unitsX(p.x()), unitsY(p.y()));
      } else if (event->type() == QEvent::MouseMove && MouseMove)
        MouseMove(buttonOf(me->buttons()), shift, unitsX(p.x()), unitsY(p.y()));
      return false;
    }
    // Qt sends this in place of the second press, so a double click raises MouseDown once but
    // MouseUp twice.
    case QEvent::MouseButtonDblClick:
      if (DblClick) DblClick();
      return false;
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      // A local copy that the handler may change: 0 keeps the key from the widget, while any other
      // value leaves the original key to go through.
      int code = keyCodeOf(ke->key());
      if (KeyDown && code) {
        KeyDown(code, shiftOf(ke->modifiers()));
        if (code == 0) return true;  // the handler swallowed the key
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = keyCodeOf(ke->key());
      if (KeyUp && code) KeyUp(code, shiftOf(ke->modifiers()));
      return false;
    }
    // The flag mutes only the handler; the widget still receives the focus event.
    case QEvent::FocusIn:
      if (GotFocus && !quietFocus_) GotFocus();
      return false;
    case QEvent::FocusOut:
      if (LostFocus && !quietFocus_) LostFocus();
      return false;
    default: return false;
  }
}

}  // namespace forms
