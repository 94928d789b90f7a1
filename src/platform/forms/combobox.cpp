#include "platform/forms/combobox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "platform/forms/listcontrol.h"
#include "platform/lang/error.h"

namespace forms {

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

void ComboBox::create(Container& parent, double left, double top, double width, double height,
                      int style, bool visible) {
  auto* c = new QComboBox;
  style_ = style;
  c->setEditable(style != vbComboDropdownList);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(16);
  attach(parent, c, left, top, width, height, visible);
  QObject::connect(c, QOverload<int>::of(&QComboBox::activated), owner(),
                   [this](int i) { onUserActivated(i); });
  if (QLineEdit* edit = c->lineEdit()) {
    // The platform's edit field neither completes what is typed nor picks the item whose
    // text was typed when editing ends: only a choice from the list is a Click.
    c->setCompleter(nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, c, nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, owner(),
                     [this](const QString& t) { onUserEdited(t); });
    watch(edit);
  }
}

bool ComboBox::filterEvent(QObject* watched, QEvent* event) {
  const auto type = event->type();
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  QLineEdit* edit = combo() ? combo()->lineEdit() : nullptr;
  if (key && edit) {
    // Typed keys go to the focus widget. That is normally the box, which hands them to its
    // edit field without any filter seeing them; where the field holds the focus itself, a
    // key it leaves travels on to the box. Report each key once, at the focus widget.
    const bool fieldHasFocus = QApplication::focusWidget() == edit;
    if (watched == edit) return fieldHasFocus ? Control::filterEvent(widget_, event) : false;
    if (watched == widget_ && fieldHasFocus) return false;
  }
  return Control::filterEvent(watched, event);
}

void ComboBox::onUserActivated(int index) {
  // Choosing from the list raises Click, also for the item already chosen, as the
  // drop-down does.
  listIndex_ = index;
  if (Click) Click();
}

void ComboBox::onUserEdited(const QString&) {
  listIndex_ = -1;
  if (Change) Change();
}

void ComboBox::AddItem(const QString& item, int index) {
  QComboBox* c = combo();
  SignalGuard guard(c);
  const QString edit = c->currentText();
  int at = index < 0 || index > c->count() ? c->count() : index;
  if (sorted_) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    at = sortedInsertPosition(items, item);
  }
  c->insertItem(at, item);
  if (listIndex_ >= at) ++listIndex_;
  c->setCurrentIndex(listIndex_);
  if (c->isEditable()) c->setEditText(edit);
}

void ComboBox::RemoveItem(int index) {
  QComboBox* c = combo();
  if (index < 0 || index >= c->count()) throw lang::Error(lang::errInvalidCall);
  SignalGuard guard(c);
  const QString edit = c->currentText();
  c->removeItem(index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  c->setCurrentIndex(listIndex_);
  if (c->isEditable()) c->setEditText(edit);
}

void ComboBox::Clear() {
  QComboBox* c = combo();
  SignalGuard guard(c);
  c->clear();
  listIndex_ = -1;
  if (c->isEditable()) c->setEditText(QString());
}

QString ComboBox::List(int index) const {
  return index >= 0 && index < combo()->count() ? combo()->itemText(index) : QString();
}

int ComboBox::ListCount() const { return combo()->count(); }

void ComboBox::setListIndex(int index) {
  QComboBox* c = combo();
  if (index < -1 || index >= c->count()) throw lang::Error(lang::errInvalidProperty);
  listIndex_ = index;
  {
    SignalGuard guard(c);
    c->setCurrentIndex(index);
    if (c->isEditable() && index == -1) c->setEditText(QString());
  }
  if (index >= 0 && Click) Click();
}

QString ComboBox::Text() const {
  QComboBox* c = combo();
  if (c->isEditable()) return c->currentText();
  return listIndex_ >= 0 ? c->itemText(listIndex_) : QString();
}

void ComboBox::setText(const QString& text) {
  QComboBox* c = combo();
  if (!c->isEditable()) {
    const int i = c->findText(text, Qt::MatchFixedString);
    if (i < 0) throw lang::Error(383, QStringLiteral("'Text' property is read-only"));
    setListIndex(i);
    return;
  }
  const bool changed = c->currentText() != text;
  {
    SignalGuard guard(c);
    c->setEditText(text);
  }
  if (changed && Change) Change();
}

}  // namespace forms
