#include "platform/forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include "platform/forms/form.h"

namespace forms {

// Qt owns the actions and menus through the form's window, which may outlive the menu: the
// actions' connections to it have the menu's own object as context and end with it.
Menu::Menu() : owner_(std::make_unique<QObject>()) {}
Menu::~Menu() = default;

void Menu::initTopLevel(Form& form, const QString& name, const QString& caption) {
  Name = name;
  caption_ = caption;
  form_ = &form;
  menu_ = new QMenu(caption, form.window());
  action_ = form.menuBar()->addMenu(menu_);
  QObject::connect(action_, &QAction::triggered, owner_.get(), [this] { onTriggered(); });
  form.updateMenuBar();
}

void Menu::initItem(Menu& parent, const QString& name, const QString& caption,
                    const QKeySequence& shortcut) {
  Name = name;
  caption_ = caption;
  parent_ = &parent;
  form_ = parent.form_;
  shortcut_ = shortcut;
  QMenu* host = parent.ensureSubmenu();
  action_ = new QAction(shownText(), host);
  if (isSeparator()) action_->setSeparator(true);
  if (!shortcut.isEmpty()) {
    action_->setShortcut(shortcut);
    action_->setShortcutContext(Qt::WindowShortcut);
    // The form's window holds the action too, so its key works while the menu is closed.
    if (form_) form_->window()->addAction(action_);
  }
  host->addAction(action_);
  parent.items_.push_back(this);
  QObject::connect(action_, &QAction::triggered, owner_.get(), [this] { onTriggered(); });
}

QMenu* Menu::ensureSubmenu() {
  if (!menu_) {
    menu_ = new QMenu(caption_, form_ ? form_->window() : nullptr);
    if (action_) action_->setMenu(menu_);
  }
  return menu_;
}

QMenu* Menu::qmenu() { return menu_; }

// The style draws a separator's text beside its line, so a separator shows none.
QString Menu::shownText() const { return isSeparator() ? QString() : caption_; }

void Menu::setCaption(const QString& caption) {
  caption_ = caption;
  if (action_) {
    action_->setSeparator(isSeparator());
    action_->setText(shownText());
  }
  if (menu_) menu_->setTitle(caption);
}

void Menu::setChecked(bool checked) {
  checked_ = checked;
  if (!action_) return;
  if (checked) action_->setCheckable(true);
  action_->setChecked(checked);
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_) action_->setEnabled(enabled);
}

void Menu::setVisible(bool visible) {
  visible_ = visible;
  if (action_) action_->setVisible(visible);
  if (!parent_ && form_) form_->updateMenuBar();  // a top-level menu: the bar may go or come
}

void Menu::onTriggered() {
  // The check mark changes only where the program sets it.
  if (action_ && action_->isCheckable()) action_->setChecked(checked_);
  if (menu_ && items_.size() > 0) return;  // opening a submenu is no click
  if (Click) Click();
}

void Menu::trigger() {
  if (enabled_ && visible_ && Click) Click();
}

}  // namespace forms
