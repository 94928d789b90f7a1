#pragma once
#include <QStringList>
#include <functional>

#include "platform/forms/control.h"

class QListWidget;

namespace forms {

// A list box, sorted or in the order added.
class ListBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool sorted = false, bool visible = true);
  bool Sorted() const { return sorted_; }
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  QString List(int index) const;
  void setList(int index, const QString& text);
  int ListCount() const { return static_cast<int>(items_.size()); }
  int ListIndex() const { return listIndex_; }
  // Selects an item (-1 clears) and raises Click.
  void setListIndex(int index);
  QString Text() const { return listIndex_ >= 0 ? items_[listIndex_] : QString(); }
  const QStringList& items() const { return items_; }
  std::function<void()> Click;

 private:
  QListWidget* list() const;
  void syncRowFromWidget(int row);
  QStringList items_;
  bool sorted_ = false;
  int listIndex_ = -1;
};

}  // namespace forms
