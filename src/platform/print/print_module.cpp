// The print module: the only code that links Qt's print support.
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/forms/printengine.h"

namespace {

class QtPrintEngine : public forms::PrintEngine {
 public:
  bool dialog(QWidget* parent, const QString& title, bool pageRange, bool& selection) override {
    proposePdfWhenNoPrinter();
    QPrintDialog print(&printer_, parent);
    if (!title.isEmpty()) print.setWindowTitle(title);
    QAbstractPrintDialog::PrintDialogOptions options = print.options();
    options.setFlag(QAbstractPrintDialog::PrintSelection, selection);
    options.setFlag(QAbstractPrintDialog::PrintPageRange, pageRange);
    print.setOptions(options);
    if (selection) print.setPrintRange(QAbstractPrintDialog::Selection);
    if (print.exec() != QDialog::Accepted) return false;
    selection = print.printRange() == QAbstractPrintDialog::Selection;
    return true;
  }
  QPagedPaintDevice& device() override { return printer_; }
  int resolution() const override { return printer_.resolution(); }
  QRectF pageRect() const override { return printer_.pageRect(QPrinter::DevicePixel); }

 private:
  // With no printer installed: a PDF file in the documents folder, unless one was chosen
  // before. Does nothing while a printer is installed.
  void proposePdfWhenNoPrinter() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty() || !printer_.outputFileName().isEmpty())
      return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(folder + QStringLiteral("/Quor.pdf"));
  }

  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

extern "C" Q_DECL_EXPORT forms::PrintEngine* quorPrintEngine() {
  static QtPrintEngine printer;
  return &printer;
}
