// The version commands: the About box, centred, after a beep, shown modally.
#include <cmath>

#include "dialogs/vrform.h"
#include "mainwin/form1.h"
#include "platform/forms/application.h"

namespace quor {

namespace {
// Half of a size rounded to whole twips, the remainder dropped.
int halfOf(double twips) { return static_cast<int>(std::lround(twips)) / 2; }
}  // namespace

void Form1::ver_Click() {
  VrForm about;
  about.Load();
  about.setLeft(halfOf(forms::Screen::Width()) - halfOf(about.Width()));
  about.setTop(halfOf(forms::Screen::Height()) - halfOf(about.Height()));
  forms::Beep();
  about.Show(forms::vbModal);
}

void Form1::VrIOnfo_Click() { ver_Click(); }

}  // namespace quor
