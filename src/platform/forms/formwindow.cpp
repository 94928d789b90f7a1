#include "platform/forms/formwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace forms {

FormWindow::FormWindow(Form* form) : QWidget(nullptr), form_(form) {
  qApp->installEventFilter(this);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_->raiseResize();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager's frame shows as a move of the inside when it is put around the window.
  form_->onMoved();
}

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      // Known until the event loop comes round: a native window that goes in the same turn
      // took the activation with it.
      deactivatedThisTurn_ = true;
      QTimer::singleShot(0, this, [this] { deactivatedThisTurn_ = false; });
      break;
    case QEvent::PlatformSurface:
      if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        activeWhenRemade_ = isVisible() && deactivatedThisTurn_;
      break;
    case QEvent::WinIdChange: keepPlaceOfNewNativeWindow(); break;
    default: break;
  }
  return QWidget::event(event);
}

void FormWindow::keepPlaceOfNewNativeWindow() {
  // The toolkit makes a shown window's native window anew when a control that draws through
  // the graphics card (the web engine's view) first comes into it. The new one starts at the
  // screen's top left corner, with or without a window manager, and without the focus, while
  // the window still holds its place: it is put there, and made active again if it was.
  QWindow* native = windowHandle();
  if (!isVisible() || !native || !internalWinId()) return;
  if (native->geometry() != geometry()) native->setGeometry(geometry());
  if (std::exchange(activeWhenRemade_, false)) activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  bool accept = true;
  form_->onCloseRequested(accept);
  if (accept)
    event->accept();
  else
    event->ignore();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    // The manager may tell the frame's size only by the time it activates the window.
    form_->onMoved();
    if (isActiveWindow())
      form_->onActivated();
    else
      form_->onDeactivated();
  }
  if (event->type() == QEvent::WindowStateChange) form_->raiseResize();
}

bool FormWindow::isMenuKey(const QKeyEvent* event) const {
  const QKeySequence pressed(event->keyCombination());
  for (const QAction* action : actions())
    if (action->isEnabled() && action->isVisible() && action->shortcut() == pressed) return true;
  return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::ShortcutOverride) {
    // A menu's key wins over an edit field's own use of it (Ctrl+X, Shift+Del), as the
    // platform's menus take their keys before any control sees them.
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->window() == this && isMenuKey(static_cast<QKeyEvent*>(event));
  }
  if (type == QEvent::MouseButtonRelease && (watched == this || watched == form_->client_)) {
    // Once, at the widget the release is over: a control's release that travels up its
    // parents is not the form's.
    auto* me = static_cast<QMouseEvent*>(event);
    if (isControlRelease(*me)) return false;
    QWidget* under = childAt(mapFromGlobal(me->globalPosition().toPoint()));
    if (watched != (under ? under : this)) return false;
    QMouseEvent mapped(me->type(), static_cast<QWidget*>(watched)->mapTo(this, me->position()),
                       me->globalPosition(), me->button(), me->buttons(), me->modifiers());
    form_->onMouseUp(&mapped);
    return false;
  }
  // With key preview on, the form sees the keys of its controls first.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  // A key travels up the parents; the form sees it once, at the focus widget. A handler
  // that shows a modal box moves the focus away while the key still travels, so the key
  // is also known again by itself.
  QWidget* focus = QApplication::focusWidget();
  // A popup menu that closed keeps the focus when the window had no focus widget before it.
  if (focus && !focus->isVisible()) focus = nullptr;
  if (focus ? w != focus : w != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const SeenKey seen{event, type, key->key(), key->timestamp()};
  if (seen == lastKey_) return false;
  lastKey_ = seen;
  if (type == QEvent::KeyPress && form_->onDialogKey(key)) return true;
  return form_->onKey(key, type == QEvent::KeyPress);
}

}  // namespace forms
