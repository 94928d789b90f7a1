#include "platform/forms/richtextbox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/lang/error.h"
#include "platform/os/codec.h"
#include "platform/os/files.h"

namespace forms {

namespace {
constexpr int errInvalidFileFormat = 321;
}

QTextEdit* RichTextBox::editor() const { return static_cast<QTextEdit*>(widget_.data()); }

void RichTextBox::create(Container& parent, double left, double top, double width, double height,
                         bool visible) {
  auto* e = new QTextEdit;
  e->setAcceptRichText(false);
  e->setLineWrapMode(QTextEdit::WidgetWidth);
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

void RichTextBox::LoadFile(const QString& path, int type) {
  const QByteArray bytes = os::readWholeFile(path);
  {
    SignalGuard guard(editor());
    QTextDocument* doc = editor()->document();
    if (type == rtfRTF) {
      if (!richtext::loadRtf(*doc, bytes, format_)) throw lang::Error(errInvalidFileFormat);
    } else {
      richtext::loadPlainText(*doc, bytes, format_);
    }
    editor()->moveCursor(QTextCursor::Start);
  }
  if (Change) Change();
}

void RichTextBox::SaveFile(const QString& path, int) const {
  QString text = Text();
  text.replace(u'\n', QStringLiteral("\r\n"));
  os::writeFileAtomic(path, os::encodeFileText(text));
}

QString RichTextBox::SelText() const { return editor()->textCursor().selectedText(); }
int RichTextBox::SelLength() const { return static_cast<int>(SelText().size()); }

}  // namespace forms
