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

SettingsRecord Form1::currentSettings() const {
  SettingsRecord r;
  r.LastPath = Dir1.Path();
  r.WisndowStatas = WindowState();
  r.Left = NormalLeft;
  r.Top = NormalTop;
  r.Width = NormalWidth;
  r.Height = NormalHeight;
  r.LastFileList = File1.ListIndex();
  r.LastFilter = Combo1.ListIndex();
  r.Bar = static_cast<float>(Bar.Top());
  r.AutoMode = SetAutoPD.Checked();
  r.SetAutoH = ZenHi.Checked();
  r.NotIniBat = InBaNotD.Checked();
  r.TxtEdi = EdiOK.Checked();
  r.AutoPlay = SetAuD.Checked();
  r.AutoRep = SetRepD.Checked();
  r.AutoRepv2 = SetAuRepD.Checked();
  r.StrSize = shared.StrSize;
  r.Archive = MunuASet.Checked();
  r.Hide = Hiddemset.Checked();
  r.System = SYSSet.Checked();
  r.SlideShowTimer = shared.SlideShowTimer;
  r.BackcolorR = shared.BackcolorR;
  r.BackcolorG = shared.BackcolorG;
  r.BackcolorB = shared.BackcolorB;
  r.Rnd = shared.Rnd;
  r.NodeExpand = shared.NodeExpand;
  r.NodeClose = shared.NodeClose;
  r.MinWindow_on_MainWindow = shared.MinWindow_on_MainWindow;
  r.MinWindowSize = shared.MinWindowSize;
  r.MinWindowSizeType = shared.MinWindowSizeType;
  r.HideDirectory = shared.HideDirectory;
  r.FavPath = shared.FavPath;
  r.FavCount = shared.FavCount;
  return r;
}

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
  // Each save reports its own failure and leaves the previous file; the exit goes on.
  saveTrayValue(shared.TaskStart);
  const QString folder = os::AppPath();
  saveSettingsFile(folder, currentSettings());
  saveFilterFile(folder, shared.FilterTable);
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
