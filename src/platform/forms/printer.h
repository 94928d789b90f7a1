#pragma once
// The printer object: one printer for the process, chosen through the print dialog. With no
// printer installed the dialog offers a PDF file. Qt's print support is loaded with the first
// print (printengine.h).
#include "platform/forms/printengine.h"

namespace gdi {
class Picture;
}

namespace forms {

class Printer {
 public:
  // The process's printer. Throws lang::Error 482 when the print module cannot be loaded.
  static PrintEngine& engine();
  // Prints a picture at its natural size at the page's top left corner, as one job. Throws
  // lang::Error 482 when the job cannot be started (no printer, a PDF file that cannot be
  // written) or fails.
  static void printPicture(const gdi::Picture& picture);
};

}  // namespace forms
