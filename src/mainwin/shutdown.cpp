// Shut-down: the question, saving what the next start restores, freeing the plug-ins, and
// the immediate exit that saves nothing.
#include "core/plugins.h"
#include "mainwin/form1.h"
#include "mainwin/persistence.h"
#include "platform/forms/application.h"
#include "platform/lang/events.h"
#include "platform/lang/numeric.h"
#include "platform/os/appfolder.h"

namespace quor {

void Form1::Form_QueryUnload(int& cancel, int /*mode*/) {
  if (forms::MsgBox(QStringLiteral("終了しますか?"), forms::vbYesNo, shared.AppTitle) !=
      forms::vbYes) {
    cancel = 1;
    return;
  }
  cancel = 0;
  runExitSteps();
}

void Form1::runExitSteps() {
  // Each save reports its own failure and leaves the previous file; the exit goes on. A file
  // that could not be read at start is left as it is: this run never saw what it holds.
  saveTrayValue(shared.TaskStart);
  const QString folder = os::AppPath();
  if (!shared.KeepSettingsFile) saveSettingsFile(folder, currentSettings());
  if (!shared.KeepFilterFile) saveFilterFile(folder, shared.FilterTable);
  SusieFree(shared);
  if (shared.TaskStart) forms::Shell_NotifyIcon(forms::nimDelete, TrayIconData);
}

void Form1::Form_Unload(int& /*cancel*/) {
  shared.AngsDL.reset();  // the cipher object is released before the process ends
  forms::End();
}

void Form1::exi_Click() { Unload(); }
void Form1::exit_Click() { Unload(); }

void Form1::Dexit_Click() {
  Hide();
  lang::DoEvents();
  forms::End();
}

}  // namespace quor
