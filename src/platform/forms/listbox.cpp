#include "platform/forms/listbox.h"

#include <QListWidget>

#include "platform/forms/listcontrol.h"
#include "platform/lang/error.h"

namespace forms {

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget_.data()); }

void ListBox::create(Container& parent, double left, double top, double width, double height,
                     bool sorted, bool visible) {
  auto* w = new QListWidget;
  attach(parent, w, left, top, width, height, visible);
  sorted_ = sorted;
  QObject::connect(w, &QListWidget::currentRowChanged, [this](int row) { syncRowFromWidget(row); });
}

void ListBox::syncRowFromWidget(int row) {
  if (row == listIndex_) return;
  listIndex_ = row;
  if (Click) Click();
}

void ListBox::AddItem(const QString& item, int index) {
  int at = sorted_ ? sortedInsertPosition(items_, item)
                   : (index < 0 || index > items_.size() ? static_cast<int>(items_.size()) : index);
  items_.insert(at, item);
  if (listIndex_ >= at) ++listIndex_;
  SignalGuard guard(list());
  if (list()) list()->insertItem(at, item);
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= items_.size()) throw lang::Error(lang::errInvalidCall);
  items_.removeAt(index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  SignalGuard guard(list());
  if (list()) delete list()->takeItem(index);
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  SignalGuard guard(list());
  if (list()) list()->clear();
}

QString ListBox::List(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (index < 0 || index >= items_.size()) return;
  items_[index] = text;
  SignalGuard guard(list());
  if (list() && list()->item(index)) list()->item(index)->setText(text);
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= items_.size()) throw lang::Error(lang::errInvalidProperty);
  listIndex_ = index;
  {
    SignalGuard guard(list());
    if (list()) list()->setCurrentRow(index);
  }
  if (Click) Click();
}

}  // namespace forms
