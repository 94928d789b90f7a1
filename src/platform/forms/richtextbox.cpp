#include "platform/forms/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>
#include <new>

#include "platform/forms/printengine.h"
#include "platform/lang/error.h"
#include "platform/os/codec.h"
#include "platform/os/files.h"
#include "platform/richtext/textbudget.h"

namespace forms {

namespace {
constexpr int errInvalidFileFormat = 321;
// Wrapping a line of this many characters or more takes the text layout minutes (a binary
// file shown as text is one long line), so such a document is shown without wrapping.
constexpr int kLongestWrappedLine = 4096;

bool hasVeryLongLine(const QTextDocument& doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.length() >= kLongestWrappedLine) return true;
  return false;
}
}  // namespace

QTextEdit* RichTextBox::editor() const { return static_cast<QTextEdit*>(widget_.data()); }

void RichTextBox::create(Container& parent, double left, double top, double width, double height,
                         bool visible) {
  auto* e = new QTextEdit;
  e->setAcceptRichText(false);
  e->setLineWrapMode(QTextEdit::WidgetWidth);
  attach(parent, e, left, top, width, height, visible);
  // Takes no drops until a drop mode is set: the edit field would insert the dropped data.
  setOLEDropMode(vbOLEDropNone);
  // The mouse lands on the edit field's viewport; the box reports it as its own, and shows
  // no menu of the edit field's own on a right click (the form's MouseUp decides).
  e->setContextMenuPolicy(Qt::PreventContextMenu);
  watch(e->viewport());
  QObject::connect(e, &QTextEdit::textChanged, owner(), [this] {
    if (Change) Change();
  });
}

bool RichTextBox::filterEvent(QObject* watched, QEvent* event) {
  if (widget_ && watched == editor()->viewport()) return Control::filterEvent(widget_, event);
  return Control::filterEvent(watched, event);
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

// The document of a file as the box shows it: the beginning of a file larger than the text
// budget can hold, read no further than that.
std::unique_ptr<QTextDocument> RichTextBox::documentOf(const QString& path, int type) const {
  const bool rtf = type == rtfRTF;
  const os::FileHead head =
      os::readFileHead(path, rtf ? richtext::kMaxRtfBytes : richtext::kMaxPlainTextBytes);
  try {
    // The document is filled while no editor lays it out, then put in place: filling a
    // shown document relays it out at every insertion, which is ten times slower.
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(editor()->document()->defaultFont());
    if (rtf) {
      if (!richtext::loadRtf(*doc, head.bytes, format_)) throw lang::Error(errInvalidFileFormat);
    } else {
      richtext::loadPlainText(*doc, head.bytes, format_, head.cut);
    }
    return doc;
  } catch (const std::bad_alloc&) {
    throw lang::Error(lang::errOutOfMemory);
  }
}

void RichTextBox::LoadFile(const QString& path, int type) {
  {
    std::unique_ptr<QTextDocument> doc = documentOf(path, type);
    SignalGuard guard(editor());
    editor()->setLineWrapMode(hasVeryLongLine(*doc) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // A document the box made itself is dropped; the editor drops its own first one.
    QTextDocument* old = editor()->document();
    const bool ours = old && old->parent() == editor();
    doc->setParent(editor());
    editor()->setDocument(doc.release());
    if (ours) old->deleteLater();
    editor()->setReadOnly(locked_);
    editor()->moveCursor(QTextCursor::Start);
  }
  if (Change) Change();
}

void RichTextBox::SaveFile(const QString& path, int) const {
  QString text = Text();
  text.replace(u'\n', QStringLiteral("\r\n"));
  os::writeFileAtomic(path, os::encodeFileText(text));
}

void RichTextBox::SelPrint(PrintEngine& printer) const {
  const QTextCursor cursor = editor()->textCursor();
  std::unique_ptr<QTextDocument> doc;
  if (cursor.hasSelection()) {
    doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(editor()->document()->defaultFont());
    QTextCursor(doc.get()).insertFragment(cursor.selection());
  } else {
    doc.reset(editor()->document()->clone());
  }
  QPagedPaintDevice& device = printer.device();
  QPainter painter;
  if (!painter.begin(&device)) throw lang::Error(lang::errPrinter);
  // Laid out at the printer's resolution, one page body after the other.
  doc->documentLayout()->setPaintDevice(&device);
  const QSizeF body = printer.pageRect().size();
  doc->setPageSize(body);
  const int pages = doc->pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) throw lang::Error(lang::errPrinter);
    painter.save();
    painter.translate(0, -i * body.height());
    doc->drawContents(&painter, QRectF(QPointF(0, i * body.height()), body));
    painter.restore();
  }
  if (!painter.end()) throw lang::Error(lang::errPrinter);
}

QString RichTextBox::SelText() const { return editor()->textCursor().selectedText(); }
int RichTextBox::SelLength() const { return static_cast<int>(SelText().size()); }

}  // namespace forms
