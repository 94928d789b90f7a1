#pragma once
#include <QStringList>
#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/itemstore.h"

namespace forms {

class RowView;

// A list box, sorted or in the order added. Adding, removing, selecting and scrolling cost
// about the same at 100,000 items as at ten.
class ListBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool sorted = false, bool visible = true);
  bool Sorted() const { return items_.sorted(); }
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  QString List(int index) const;
  void setList(int index, const QString& text);
  int ListCount() const { return items_.size(); }
  int ListIndex() const { return listIndex_; }
  // Selects an item (-1 clears), scrolls it into view and raises Click.
  void setListIndex(int index);
  QString Text() const { return listIndex_ >= 0 ? items_.at(listIndex_) : QString(); }
  // The platform's prefix search: the first item after `startAfter` (-1: from the top)
  // whose text begins with `prefix`, without regard to letter case, going round to the top
  // once; -1 when none does.
  int FindString(const QString& prefix, int startAfter = -1) const;
  QStringList items() const;
  std::function<void()> Click;

 private:
  RowView* view() const;
  void onUserRow(int row);
  ItemStore items_;
  int listIndex_ = -1;
};

}  // namespace forms
