#pragma once
// The rich text box: a text editor that loads plain and rich text files.
#include <functional>

#include "platform/forms/control.h"

class QTextEdit;

namespace forms {

class RichTextBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  QString Text() const;
  // Replaces the whole text (plain) and raises Change.
  void setText(const QString& text);
  bool Locked() const { return locked_; }
  void setLocked(bool on);
  std::function<void()> Change;
  QTextEdit* editor() const;

 private:
  bool locked_ = false;
};

}  // namespace forms
