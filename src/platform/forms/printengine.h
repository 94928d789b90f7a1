#pragma once
// The printer's view of Qt's print support: the process's one printer and its dialog. They
// live in a module of their own that is loaded on the first print, so a start neither maps
// nor relocates the print support library.
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace forms {

class PrintEngine {
 public:
  virtual ~PrintEngine() = default;
  // The print dialog over `parent`, with the title when one is given and page ranges when
  // `pageRange`. `selection` on entry: the selection is offered and chosen; on return: the
  // user printed the selection. With no printer installed the dialog proposes a PDF file in
  // the documents folder, unless one was chosen before. False when cancelled.
  virtual bool dialog(QWidget* parent, const QString& title, bool pageRange, bool& selection) = 0;
  // What a job paints on.
  virtual QPagedPaintDevice& device() = 0;
  // The device's dots per inch, and its page body in dots.
  virtual int resolution() const = 0;
  virtual QRectF pageRect() const = 0;
};

// The module's one entry point: the process's printer, made on the first call.
using GetPrintEngine = PrintEngine* (*)();
inline constexpr char kPrintEngineSymbol[] = "quorPrintEngine";

}  // namespace forms
