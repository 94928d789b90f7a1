#include "platform/forms/textbox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace forms {

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(widget_.data()); }

void TextBox::create(Container& parent, double left, double top, double width, double height,
                     const QString& text, bool visible) {
  auto* e = new QLineEdit(text);
  text_ = text;
  attach(parent, e, left, top, width, height, visible);
  QObject::connect(e, &QLineEdit::textChanged, owner(),
                   [this](const QString& t) { onUserText(t); });
}

void TextBox::onUserText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (Change) Change();
}

void TextBox::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  {
    SignalGuard guard(edit());
    edit()->setText(text);
  }
  if (Change) Change();
}

int TextBox::SelStart() const {
  return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}
int TextBox::SelLength() const { return static_cast<int>(edit()->selectedText().size()); }
void TextBox::setSelStart(int start) {
  edit()->setCursorPosition(std::clamp(start, 0, static_cast<int>(text_.size())));
}
void TextBox::setSelLength(int length) {
  const int start = edit()->cursorPosition();
  // Starts at the cursor, so the start is set first; with 5 characters and the cursor at 3, a
  // length of 9 is limited to 2.
  edit()->setSelection(start, std::clamp(length, 0, static_cast<int>(text_.size()) - start));
}

void TextBox::setLocked(bool on) {
  locked_ = on;
  edit()->setReadOnly(on);
}

bool TextBox::filterEvent(QObject* watched, QEvent* event) {
  if (Control::filterEvent(watched, event)) return true;
  if (watched != widget_ || event->type() != QEvent::KeyPress || !KeyPress) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  int ascii = 0;
  if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
    ascii = 13;
  else if (ke->key() == Qt::Key_Escape)
    ascii = 27;
  else if (ke->key() == Qt::Key_Backspace)
    ascii = 8;
  else if (ke->text().size() == 1)
    ascii = ke->text()[0].unicode();
  // Arrow keys and the like carry no character; they pass without the handler, whose 0 means
  // swallowed.
  if (ascii == 0) return false;
  KeyPress(ascii);
  return ascii == 0;  // the handler swallowed the key
}

}  // namespace forms
