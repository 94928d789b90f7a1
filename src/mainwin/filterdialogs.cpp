// The commands that open the filter registration and filter organiser dialogs.
#include "dialogs/ffledi.h"
#include "dialogs/filtermake.h"
#include "mainwin/form1.h"

namespace quor {

void Form1::FiltSet_Click() {
  FilterMake dialog(*this, [this] { rebuildUserFilterItems(); });
  dialog.Load();
  dialog.Show(forms::vbModal);
}

void Form1::FiltEdi_Click() {
  FFLEdi dialog(shared, [this] { rebuildUserFilterItems(); });
  dialog.Load();
  dialog.Show(forms::vbModal);
}

}  // namespace quor
