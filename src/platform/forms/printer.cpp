/*
 * Holds the process's one printer, points it at a PDF file where none is installed, and prints a
 * picture on it at its real size.
 */
#include "platform/forms/printer.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/gdi/picture.h"
#include "platform/lang/error.h"

namespace forms {

QPrinter& Printer::qprinter() {
  // Built at the first call; settings made through the reference stay for later jobs.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

void Printer::proposePdfWhenNoPrinter() {
  QPrinter& printer = qprinter();
  if (!QPrinterInfo::availablePrinterNames().isEmpty() || !printer.outputFileName().isEmpty())
    return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be unknown or not exist on disk; the home folder then takes its
  // place.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder + QStringLiteral("/Quor.pdf"));
}

void Printer::printPicture(const gdi::Picture& picture) {
  QPrinter& printer = qprinter();
  QPainter painter;
  if (!painter.begin(&printer)) throw lang::Error(lang::errPrinter);
  // HIMETRIC (0.01 mm) to the printer's dots: the picture keeps its size on paper.
  const double dotsPerHimetric = printer.resolution() / 2540.0;
  // A picture 10 cm wide measures 10000 units, which at 600 dots per inch gives 10000 * 600 /
  // 2540, about 2362 dots.
  const QRectF target(0, 0, picture.Width() * dotsPerHimetric, picture.Height() * dotsPerHimetric);
  picture.paint(painter, target);
  if (!painter.end()) throw lang::Error(lang::errPrinter);
}

}  // namespace forms
