// The plug-in information command.
#include "dialogs/plugininfo.h"
#include "mainwin/form1.h"

namespace quor {

void Form1::SPlug_Click() {
  // Created for each opening, so every opening lists the table afresh.
  PluginInfo window(shared);
  window.Load();
  window.Show(forms::vbModal);
}

}  // namespace quor
