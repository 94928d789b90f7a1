/*
 * Looks up the print module's engine once and draws a picture through it as one print job, turning
 * a failed lookup, start or finish into errPrinter.
 */
#include "platform/forms/printer.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/forms/modules.h"
#include "platform/gdi/picture.h"
#include "platform/lang/error.h"

namespace forms {

PrintEngine& Printer::engine() {
  // The static keeps a null result too, so after a failed lookup later calls throw without
  // searching again.
  static const auto get = reinterpret_cast<GetPrintEngine>(resolveModuleSymbol(
      QStringLiteral("libquor_print.so"), QUOR_PRINT_MODULE, kPrintEngineSymbol));
  if (!get) throw lang::Error(lang::errPrinter);
  return *get();
}

void Printer::printPicture(const gdi::Picture& picture) {
  PrintEngine& printer = engine();
  QPainter painter;
  if (!painter.begin(&printer.device())) throw lang::Error(lang::errPrinter);
  // HIMETRIC (0.01 mm) to the printer's dots: the picture keeps its size on paper.
  const double dotsPerHimetric = printer.resolution() / 2540.0;
  // At 600 dots per inch a width of 2540 becomes 600 dots.
  const QRectF target(0, 0, picture.Width() * dotsPerHimetric, picture.Height() * dotsPerHimetric);
  picture.paint(painter, target);
  if (!painter.end()) throw lang::Error(lang::errPrinter);
}

}  // namespace forms
