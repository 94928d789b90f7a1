#pragma once
// The rich text box: a text editor that loads plain and rich text files. The selection
// format properties set the format of what is loaded next.
#include <functional>
#include <memory>

#include "platform/forms/control.h"
#include "platform/richtext/richtext.h"

class QTextDocument;
class QTextEdit;

namespace forms {

class PrintEngine;

enum RichTextFileType : int { rtfRTF = 0, rtfText = 1 };

class RichTextBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  QString Text() const;
  // Replaces the whole text (plain) and raises Change.
  void setText(const QString& text);
  bool Locked() const { return locked_; }
  void setLocked(bool on);

  // Loads a file (a drive path) as rich text or as plain text and raises Change; of a file
  // beyond the text budget, what the budget holds. Throws lang::Error 53/76 for a missing
  // file, 321 for a file that is not rich text, 7 when memory runs out.
  void LoadFile(const QString& path, int type = rtfRTF);
  // Writes the plain text to a file (code page 932, or UTF-8 with a BOM when needed).
  void SaveFile(const QString& path, int type = rtfText) const;

  void setSelFontSize(double points) { format_.pointSize = points; }
  void setSelColor(const QColor& c) { format_.color = c; }
  void setSelBold(bool on) { format_.bold = on; }
  void setSelItalic(bool on) { format_.italic = on; }
  void setSelUnderline(bool on) { format_.underline = on; }
  void setSelStrikeThru(bool on) { format_.strikeOut = on; }
  void setSelFontName(const QString& name) { format_.fontName = name; }
  const richtext::BaseFormat& selectionFormat() const { return format_; }

  // Prints the selection, or the whole text when nothing is selected, to the printer as one
  // job, without page numbers. Throws lang::Error 482 when the job fails.
  void SelPrint(PrintEngine& printer) const;

  QString SelText() const;
  int SelLength() const;

  std::function<void()> Change;
  QTextEdit* editor() const;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<QTextDocument> documentOf(const QString& path, int type) const;

  bool locked_ = false;
  richtext::BaseFormat format_;
};

}  // namespace forms
