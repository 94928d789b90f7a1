#pragma once
// The application context: the shared variables and the main window of one run.
#include <memory>

#include "core/shared.h"

namespace quor {

class Form1;

// Start reading the folder the start-up will show while the main window is being built: the
// one the command line names (which needs no application object yet), or that one else the
// saved one. A folder already being read is not read again.
void readAheadCommandFolder();
void readAheadStartFolder();

class AppContext {
 public:
  AppContext();
  ~AppContext();
  Shared shared;
  Form1& form1() { return *form1_; }
  // Loads the main window: its load handler runs the start-up and shows it.
  void start();

 private:
  std::unique_ptr<Form1> form1_;
};

}  // namespace quor
