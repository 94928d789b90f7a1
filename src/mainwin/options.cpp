// The options command.
#include "dialogs/optionform.h"
#include "mainwin/form1.h"

namespace quor {

void Form1::OptionS_Click() {
  OptionForm dialog(*this);
  dialog.Show(forms::vbModal);
}

}  // namespace quor
