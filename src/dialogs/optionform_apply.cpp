// The options dialog's buttons: OK applies every setting at once, the defaults button sets
// the controls to the standard set, and the two file-list buttons set its three boxes.
#include "dialogs/optionform.h"
#include "dialogs/optionvalues.h"
#include "platform/forms/color.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/os/registry.h"

namespace quor {

// The focus moves after the message is closed, so the user lands in the box to correct.
void OptionForm::refuse(const QString& message, forms::ComboBox& box) {
  forms::MsgBox(message, forms::vbOKOnly, main_.shared.AppTitle);
  box.SetFocus();
}

// Both typed values are checked before anything is written, so a refusal leaves every setting as
// it was and the dialog open.
void OptionForm::Command4_Click() {
  const std::optional<int> interval = intervalMilliseconds(Combo1.Text());
  if (!interval)
    return refuse(QStringLiteral("スライドショーの間隔には0.1秒以上の値が必要です"), Combo1);
  const std::optional<double> size = textSizePoints(Combo2.Text());
  if (!size)
    return refuse(QStringLiteral("テキスト全画面表示時の標準文字サイズは4ポイント以上必要です"),
                  Combo2);
  // Both checks are cleared first and at most one is set again, so they are never both on after
  // OK. Option1 leaves both off, which is how Form_Load recognises it.
  main_.SetAutoPD.setChecked(false);
  main_.ZenHi.setChecked(false);
  if (Option2.Value())
    main_.SetAutoPD.setChecked(true);
  else if (Option3.Value())
    main_.ZenHi.setChecked(true);
  Shared& s = main_.shared;
  s.SlideShowTimer = *interval;
  s.StrSize = *size;
  applyChecks();
  s.BackcolorB = B.Value();
  s.BackcolorR = R.Value();
  s.BackcolorG = G.Value();
  const QColor background = forms::RGB(s.BackcolorR, s.BackcolorG, s.BackcolorB);
  main_.MP.setBackColor(background);
  main_.BP.setBackColor(background);
  main_.SetAuD.setChecked(Check11.Value() != 0);
  main_.SetAuRepD.setChecked(Check12.Value() != 0);
  main_.SetRepD.setChecked(Check13.Value() != 0);
  // This comes last because it can fail with a message; the dialog closes either way. It must
  // precede Unload, as it still reads Dir1.
  storePluginFolder();
  Unload();
}

// Copies the boxes into the menu checks, the file list and the shared settings.
void OptionForm::applyChecks() {
  main_.InBaNotD.setChecked(Check1.Value() != 0);
  main_.EdiOK.setChecked(Check2.Value() != 0);
  // The lock is the reverse of the box: ticking "editable" unlocks the text.
  main_.RT.setLocked(Check2.Value() == 0);
  main_.MunuASet.setChecked(Check3.Value() != 0);
  // Each file list switch is guarded separately, so a failure in one does not keep the later
  // settings from being applied.
  lang::skipOnFailure([&] { main_.File1.setArchive(Check3.Value() != 0); });
  main_.Hiddemset.setChecked(Check4.Value() != 0);
  lang::skipOnFailure([&] { main_.File1.setHidden(Check4.Value() != 0); });
  main_.SYSSet.setChecked(Check5.Value() != 0);
  lang::skipOnFailure([&] { main_.File1.setSystem(Check5.Value() != 0); });
  Shared& s = main_.shared;
  s.Rnd = Check6.Value() != 0;
  s.NodeExpand = Check7.Value() != 0;
  s.NodeClose = Check8.Value() != 0;
  s.MinWindow_on_MainWindow = Check9.Value() != 0;
  s.MinWindowSize = Check10.Value() != 0;
  s.HideDirectory = Check14.Value() != 0 ? 1 : 0;
  // When neither button is selected, as after loading an unknown type, this stores 1.
  s.MinWindowSizeType = Option4(0).Value() ? 0 : 1;
}

void OptionForm::storePluginFolder() {
  if (!pluginFolderChosen_) return;
  try {
    os::SaveSetting(QStringLiteral("Quor"), QStringLiteral("SusiePlugin"), QStringLiteral("Path"),
                    storedPluginFolder(Dir1.Path()));
  } catch (const lang::Error& e) {
    // Everything else is applied already and stays so; only the folder was not stored.
    forms::MsgBox(QStringLiteral("SusiePluginの場所を保存できませんでした\r\n") +
                      os::registryFilePath() + QStringLiteral("\r\n") + e.description(),
                  forms::vbOKOnly | forms::vbExclamation, main_.shared.AppTitle);
  }
}

void OptionForm::Command5_Click() { Unload(); }

// Apart from the shared colours at the end, this only fills in controls, and OK makes the values
// take effect.
void OptionForm::Command3_Click() {
  Option3.setValue(true);
  Combo1.setText(QStringLiteral("3"));
  Combo2.setText(QStringLiteral("10.5"));
  // The two lists together must cover all fourteen boxes; one left out would keep its present
  // state.
  for (forms::CheckBox* on : {&Check1, &Check3, &Check8, &Check9, &Check10}) on->setValue(1);
  for (forms::CheckBox* off :
       {&Check2, &Check4, &Check5, &Check6, &Check7, &Check11, &Check12, &Check13, &Check14})
    off->setValue(0);
  Option4(0).setValue(true);
  R.setValue(0);
  G.setValue(0);
  B.setValue(0);
  // The colours change at once, before OK and even when the dialog is then cancelled.
  main_.shared.BackcolorR = 0;
  main_.shared.BackcolorG = 0;
  main_.shared.BackcolorB = 0;
}

void OptionForm::Command1_Click() {
  Check3.setValue(1);
  Check4.setValue(1);
  Check5.setValue(1);
}

// Archive files stay shown in the standard set, matching what Command3_Click chooses for these
// three boxes.
void OptionForm::Command2_Click() {
  Check3.setValue(1);
  Check4.setValue(0);
  Check5.setValue(0);
}

}  // namespace quor
