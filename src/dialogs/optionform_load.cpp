// The options dialog's opening, and the handlers that keep its controls in step: the colour
// swatch, the plug-in folder lists and the minimum-window option buttons.
#include "dialogs/optionform.h"
#include "dialogs/optionvalues.h"
#include "platform/forms/color.h"
#include "platform/lang/error.h"
#include "platform/lang/numeric.h"
#include "platform/os/appfolder.h"
#include "platform/os/registry.h"

namespace quor {

namespace {
int checkOf(bool on) { return on ? 1 : 0; }
}  // namespace

void OptionForm::Form_Load() {
  setLeft(static_cast<int>(forms::Screen::Width() / 2) - static_cast<int>(Width() / 2));
  setTop(static_cast<int>(forms::Screen::Height() / 2) - static_cast<int>(Height() / 2));
  if (main_.ZenHi.Checked())
    Option3.setValue(true);
  else if (main_.SetAutoPD.Checked())
    Option2.setValue(true);
  else
    Option1.setValue(true);
  const Shared& s = main_.shared;
  Combo1.setText(intervalText(s.SlideShowTimer));
  for (int size = 4; size <= 120; ++size) Combo2.AddItem(QString::number(size));
  Combo2.setText(lang::CStr(s.StrSize));
  loadChecks();
  loadPluginFolder();
  lang::skipOnFailure([&] {
    R.setValue(s.BackcolorR);
    G.setValue(s.BackcolorG);
    B.setValue(s.BackcolorB);
  });
  R_Change();
}

void OptionForm::loadChecks() {
  const Shared& s = main_.shared;
  if (main_.InBaNotD.Checked()) Check1.setValue(1);
  if (main_.EdiOK.Checked()) Check2.setValue(1);
  if (main_.MunuASet.Checked()) Check3.setValue(1);
  if (main_.Hiddemset.Checked()) Check4.setValue(1);
  if (main_.SYSSet.Checked()) Check5.setValue(1);
  Check6.setValue(checkOf(s.Rnd));
  Check7.setValue(checkOf(s.NodeExpand));
  Check8.setValue(checkOf(s.NodeClose));
  Check9.setValue(checkOf(s.MinWindow_on_MainWindow));
  Check10.setValue(checkOf(s.MinWindowSize));
  if (!s.MinWindowSize) Check10_Click();  // the buttons open disabled
  // A hand-edited type other than 0 or 1 selects neither button.
  if (Option4.has(s.MinWindowSizeType)) Option4(s.MinWindowSizeType).setValue(true);
  Check11.setValue(checkOf(main_.SetAuD.Checked()));
  Check12.setValue(checkOf(main_.SetAuRepD.Checked()));
  Check13.setValue(checkOf(main_.SetRepD.Checked()));
  Check14.setValue(checkOf(s.HideDirectory == 1));
}

bool OptionForm::showFolder(const QString& folder) {
  lang::skipOnFailure([&] { Drive1.setDrive(folder.left(3)); });
  return lang::skipOnFailure([&] { Dir1.setPath(folder); });
}

void OptionForm::loadPluginFolder() {
  QString folder =
      os::GetSetting(QStringLiteral("Quor"), QStringLiteral("SusiePlugin"), QStringLiteral("Path"));
  if (folder.isEmpty()) folder = main_.shared.SpiFolder;
  // A folder that is gone, on a drive that is not ready or not a drive path at all still
  // lets the dialog open: the lists then show the program folder.
  openingFolder_ = true;
  if (!showFolder(folder)) showFolder(os::AppPath());
  openingFolder_ = false;
  pluginFolderChosen_ = false;
}

void OptionForm::Check10_Click() {
  const bool on = Check10.Value() != 0;
  Option4.forEach([on](int, forms::OptionButton& b) { b.setEnabled(on); });
}

void OptionForm::R_Change() { Picture1.setBackColor(forms::RGB(R.Value(), G.Value(), B.Value())); }

void OptionForm::Drive1_Change() {
  if (lang::skipOnFailure([&] { Dir1.setPath(Drive1.Drive().left(3)); })) return;
  // The second entry, once: when it fails as well (its own change lands here with entry 1
  // chosen) the lists stay as they are.
  if (Drive1.ListCount() < 2 || Drive1.ListIndex() == 1) return;
  lang::skipOnFailure([&] { Drive1.setListIndex(1); });
}

void OptionForm::Dir1_Change() {
  lang::skipOnFailure([&] { File1.setPath(Dir1.Path()); });
  QStringList names;
  for (int i = 0; i < File1.ListCount(); ++i) names << File1.List(i);
  Label7.setCaption(pluginCountMessage(names));
  Label8.setCaption(Dir1.Path());
  if (!openingFolder_) pluginFolderChosen_ = true;
}

}  // namespace quor
