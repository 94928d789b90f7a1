#include "platform/forms/richtextbox.h"

#include <QTextEdit>

namespace forms {

QTextEdit* RichTextBox::editor() const { return static_cast<QTextEdit*>(widget_.data()); }

void RichTextBox::create(Container& parent, double left, double top, double width, double height,
                         bool visible) {
  auto* e = new QTextEdit;
  e->setAcceptRichText(false);
  attach(parent, e, left, top, width, height, visible);
  QObject::connect(e, &QTextEdit::textChanged, [this] {
    if (Change) Change();
  });
}

QString RichTextBox::Text() const { return editor()->toPlainText(); }

void RichTextBox::setText(const QString& text) {
  if (text == Text()) return;
  {
    SignalGuard guard(editor());
    editor()->setPlainText(text);
  }
  if (Change) Change();
}

void RichTextBox::setLocked(bool on) {
  locked_ = on;
  editor()->setReadOnly(on);
}

}  // namespace forms
