/*
 * Keeps the list's items and selected index, and tells the row view after every change made from
 * code. A row picked by the user comes back through onUserRow. Before create there is no view, and
 * changes go to the items and index alone.
 */
#include "platform/forms/listbox.h"

#include "platform/forms/rowview.h"
#include "platform/lang/error.h"

namespace forms {

RowView* ListBox::view() const { return static_cast<RowView*>(widget_.data()); }

void ListBox::create(Container& parent, double left, double top, double width, double height,
                     bool sorted, bool visible) {
  items_ = ItemStore(sorted);
  auto* w = new RowView(items_);
  attach(parent, w, left, top, width, height, visible);
  w->userSelected = [this](int row) { onUserRow(row); };
  w->doubleClicked = [this](int) {
    if (DblClick) DblClick();
  };
}

void ListBox::onUserRow(int row) {
  // The row already selected raises no Click. The index is stored before Click, so a handler reads
  // the new one.
  if (row == listIndex_) return;
  listIndex_ = row;
  if (Click) Click();
}

void ListBox::AddItem(const QString& item, int index) {
  if (!Sorted() && index > items_.size()) throw lang::Error(lang::errInvalidCall);
  // With nothing selected no position needs to follow the new item: a sorted list puts it in
  // its place when it is next read.
  if (Sorted() && listIndex_ < 0) {
    items_.add(item);
    if (view()) view()->rowsChanged();
    return;
  }
  // In an unsorted list a negative index appends. With item 2 selected, an insert at 1 or 2 makes
  // the index 3, so the same item stays selected.
  const int at = items_.insert(index < 0 ? items_.size() : index, item);
  if (listIndex_ >= at) ++listIndex_;
  if (view()) view()->setCurrentRow(listIndex_);
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= items_.size()) throw lang::Error(lang::errInvalidCall);
  items_.removeAt(index);
  // Removing the selected item clears the selection without a Click; with item 3 selected,
  // removing item 1 leaves index 2.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  if (view()) view()->setCurrentRow(listIndex_);
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (view()) view()->setCurrentRow(-1);
}

QString ListBox::List(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (index < 0 || index >= items_.size()) return;
  items_.set(index, text);
  if (view()) view()->rowsChanged();
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= items_.size()) throw lang::Error(lang::errInvalidProperty);
  listIndex_ = index;
  if (view()) view()->setCurrentRow(index);
  if (Click) Click();
}

int ListBox::FindString(const QString& prefix, int startAfter) const {
  // A startAfter of 1 searches from 2, then from the top, so item 1 itself is tried last.
  const int from = std::clamp(startAfter + 1, 0, items_.size());
  const int found = items_.findPrefix(prefix, from);
  if (found >= 0 || from == 0) return found;
  const int wrapped = items_.findPrefix(prefix, 0);
  return wrapped < from ? wrapped : -1;
}

QStringList ListBox::items() const {
  QStringList out;
  out.reserve(items_.size());
  for (int i = 0; i < items_.size(); ++i) out << items_.at(i);
  return out;
}

}  // namespace forms
