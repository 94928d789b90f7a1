// The jumps to the desktop, the personal documents and the Windows folder, through the path
// box as if the user had picked the path there.
#include "core/knowndir.h"
#include "mainwin/form1.h"
#include "platform/os/knownfolders.h"

namespace quor {

void Form1::ToDesk_Click() {
  Combo2.setText(SpecialDir().SpecialDirPath(os::csidlDesktopDirectory));
  Combo2_Click();
}

void Form1::ToMyDoc_Click() {
  DriveCheck(QStringLiteral("ALL"));
  Combo2.setText(SpecialDir().SpecialDirPath(os::csidlPersonal));
  Combo2_Click();
}

void Form1::ToWin_Click() {
  Combo2.setText(SpecialDir().Windows());
  Combo2_Click();
}

}  // namespace quor
