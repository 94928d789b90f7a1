#pragma once
// The printer object: one QPrinter for the process, chosen through the print dialog. With no
// printer installed the dialog offers a PDF file.
#include <QString>

class QPrinter;

namespace gdi {
class Picture;
}

namespace forms {

class Printer {
 public:
  static QPrinter& qprinter();
  // With no printer installed: the PDF file the print dialog proposes (in the documents
  // folder), unless one was chosen before. Does nothing while a printer is installed.
  static void proposePdfWhenNoPrinter();
  // Prints a picture at its natural size at the page's top left corner, as one job. Throws
  // lang::Error 482 when the job cannot be started (no printer, a PDF file that cannot be
  // written) or fails.
  static void printPicture(const gdi::Picture& picture);
};

}  // namespace forms
