#include "platform/forms/formwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/forms/form.h"

namespace forms {

FormWindow::FormWindow(Form* form) : QWidget(nullptr), form_(form) {
  qApp->installEventFilter(this);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_->raiseResize();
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
  // With key preview on, the form sees the keys of its controls first.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  // A key travels up the parents; the form sees it once, at the focus widget.
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : w != this) return false;
  if (type == QEvent::KeyPress && form_->onDialogKey(static_cast<QKeyEvent*>(event))) return true;
  return form_->onKey(static_cast<QKeyEvent*>(event), type == QEvent::KeyPress);
}

}  // namespace forms
