#pragma once
// The printer object: one QPrinter for the process, chosen through the print dialog.
class QPrinter;

namespace forms {

class Printer {
 public:
  static QPrinter& qprinter();
};

}  // namespace forms
