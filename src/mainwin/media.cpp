// The media panel's buttons and what happens when a play reaches its end.
#include "core/preview.h"
#include "mainwin/form1.h"

namespace quor {

void Form1::wireMediaPanel() {
  // Done reports only a play that reached its end (see MMControl), so repeat never restarts
  // a stopped or broken file.
  MMC.Notify = true;
  MMC.Done = [this](int code) { MMC_Done(code); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command8.Click = [this] { Command8_Click(); };
}

void Form1::Command4_Click() {
  Command4.setEnabled(false);
  Command5.setEnabled(true);
  MMC.setCommand(QStringLiteral("play"));
  NoeP.setCaption(QStringLiteral("再生中"));
}

void Form1::Command5_Click() {
  MMC.setCommand(QStringLiteral("stop"));
  Command4.setEnabled(true);
  Command5.setEnabled(true);
  Check1.setValue(0);
  NoeP.setCaption(QStringLiteral("停止"));
}

void Form1::reopenStopped() {
  Check1.setEnabled(true);
  MMC.setCommand(QStringLiteral("close"));
  MMC.setCommand(QStringLiteral("open"));
  MMC.setCommand(QStringLiteral("stop"));
  Command4.setEnabled(true);
  Command5.setEnabled(true);
  NoeP.setCaption(QStringLiteral("停止"));
}

void Form1::Command8_Click() {
  reopenStopped();
  ViewFile(*this);
}

void Form1::MMC_Done(int notifyCode) {
  if (notifyCode != forms::mciSuccessful) return;
  if (Check1.Value() == 1) {
    if (SetRepD.Checked() &&
        forms::MsgBox(QStringLiteral("リピートしますか？\r\n") + MMC.FileName(), forms::vbYesNo,
                      shared.AppTitle) != forms::vbYes) {
      Check1.setValue(0);
      MMC.setCommand(QStringLiteral("close"));
      return;
    }
    MMC.setCommand(QStringLiteral("close"));
    MMC.setCommand(QStringLiteral("open"));
    MMC.setCommand(QStringLiteral("play"));
    return;
  }
  reopenStopped();
}

}  // namespace quor
