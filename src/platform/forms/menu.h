#pragma once
// Menu controls: top-level menus of a form's menu bar (possibly hidden, then used as popup
// menus), submenus and items, with captions carrying access keys ("&F"), check marks,
// shortcuts and a Click event.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QObject;

namespace forms {

class Form;

class Menu {
 public:
  Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;
  ~Menu();

  // A top-level menu of the form's menu bar.
  void initTopLevel(Form& form, const QString& name, const QString& caption);
  // An item (or submenu, once it gets items) of a menu. A caption of "-" is a separator.
  void initItem(Menu& parent, const QString& name, const QString& caption,
                const QKeySequence& shortcut = QKeySequence());

  QString Name;
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void setVisible(bool visible);
  QKeySequence shortcut() const { return shortcut_; }
  bool isSeparator() const { return caption_ == QStringLiteral("-"); }

  std::function<void()> Click;

  // Runs the item as a click of the menu would.
  void trigger();
  const std::vector<Menu*>& items() const { return items_; }
  Menu* parent() const { return parent_; }
  QAction* action() const { return action_; }
  QMenu* qmenu();

 private:
  QString shownText() const;
  void onTriggered();
  QMenu* ensureSubmenu();

  QString caption_;
  bool checked_ = false, enabled_ = true, visible_ = true;
  QKeySequence shortcut_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
  Menu* parent_ = nullptr;
  Form* form_ = nullptr;
  std::vector<Menu*> items_;
  std::unique_ptr<QObject> owner_;  // the context of the action's connection
};

}  // namespace forms
