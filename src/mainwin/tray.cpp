// The task tray: the main window waits as an icon and comes back by its double click or the
// tray menu.
#include "mainwin/form1.h"
#include "platform/forms/handles.h"
#include "platform/lang/numeric.h"

namespace quor {

void Form1::fillTrayIconRecord() {
  TrayIconData.size = forms::NotifyIconData::kSize;
  TrayIconData.window = forms::hWndOf(nICO);
  TrayIconData.id = 0;
  TrayIconData.flags = forms::nifMessage | forms::nifIcon | forms::nifTip;
  TrayIconData.callbackMessage = forms::wmMouseMove;
  TrayIconData.icon = forms::hIconOf(Icon());
}

void Form1::taskTin_Click() {
  TrayIconData.setTip(Caption());
  fillTrayIconRecord();
  Hide();
  shared.TaskStart = true;
  forms::Shell_NotifyIcon(forms::nimAdd, TrayIconData);
}

void Form1::nICO_MouseMove(int, int, double x, double) {
  // The icon's mouse message arrives as x in pixels, converted to twips.
  const int64_t message =
      lang::roundHalfEven(x) / lang::roundHalfEven(forms::Screen::TwipsPerPixelX());
  if (message == forms::wmLButtonDblClk)
    leaveTray();
  else if (message == forms::wmRButtonUp)
    PopupMenu(HideMenu);
}

void Form1::Re_Click() { leaveTray(); }

void Form1::leaveTray() {
  Show();
  shared.TaskStart = false;
  forms::Shell_NotifyIcon(forms::nimDelete, TrayIconData);
}

}  // namespace quor
