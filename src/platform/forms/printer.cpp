#include "platform/forms/printer.h"

#include <QPrinter>

namespace forms {

QPrinter& Printer::qprinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

}  // namespace forms
