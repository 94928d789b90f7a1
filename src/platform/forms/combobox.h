#pragma once
#include <QStringList>
#include <functional>

#include "platform/forms/control.h"

class QComboBox;

namespace forms {

enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// A combo box: an editable drop-down (style 0) or a drop-down list without typing (style 2).
class ComboBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height, int style,
              bool visible = true);
  int Style() const { return style_; }
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  QString List(int index) const;
  int ListCount() const;
  int ListIndex() const { return listIndex_; }
  // Selects an item and raises Click, as every assignment of an item from code does;
  // -1 clears the selection without an event.
  void setListIndex(int index);
  // The edit text (style 0) or the selected item's text (style 2).
  QString Text() const;
  // Style 0: sets the edit text and raises Change. Style 2: selects the item of that text
  // (error 383 when there is none, as the runtime reports a read-only text).
  void setText(const QString& text);
  void setSorted(bool sorted) { sorted_ = sorted; }

  std::function<void()> Click, Change;

 protected:
  // The edit field's keys are the box's keys.
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  QComboBox* combo() const;
  void onUserActivated(int index);
  void onUserEdited(const QString& text);
  int style_ = vbComboDropdown;
  int listIndex_ = -1;
  bool sorted_ = false;
};

}  // namespace forms
