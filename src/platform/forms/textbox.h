#pragma once
// The one-line text box.
#include <functional>

#include "platform/forms/control.h"

class QLineEdit;

namespace forms {

using KeyPressHandler = std::function<void(int& keyAscii)>;

class TextBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& text = QString(), bool visible = true);
  QString Text() const { return text_; }
  // Raises Change when the text changes, as the user's typing does.
  void setText(const QString& text);
  int SelStart() const;
  int SelLength() const;
  void setSelStart(int start);
  void setSelLength(int length);
  bool Locked() const { return locked_; }
  void setLocked(bool on);
  std::function<void()> Change;
  // The character of a key press (13 for Enter); setting it to 0 swallows the key.
  KeyPressHandler KeyPress;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit() const;
  void onUserText(const QString& text);
  QString text_;
  bool locked_ = false;
};

}  // namespace forms
