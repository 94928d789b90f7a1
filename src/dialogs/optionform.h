#pragma once
// The options dialog: four tabs of settings, applied all at once by OK to the shared
// settings, the main window's settings-menu checks, file list switches, picture background
// and text lock; it also chooses the plug-in folder, stored in the registry by OK.
#include "core/mainform.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/fslists.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/slider.h"
#include "platform/forms/tabstrip.h"

namespace quor {

class OptionForm : public forms::Form {
 public:
  explicit OptionForm(MainForm& main);
  void Form_Load() override;

  void Command4_Click();
  void Command5_Click();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
  void Check10_Click();
  void R_Change();
  void Drive1_Change();
  void Dir1_Change();

  forms::TabStrip SSTab1;
  forms::CommandButton Command4, Command5, Command3;
  // "ピクチャー"
  forms::Label Label3, Label4, Label5, Label6, Label7, Label8;
  forms::PictureBox Picture1;
  forms::Slider R, G, B;
  forms::Frame Frame7;
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::FileListBox File1;
  // "オーディオ＆テキスト"
  forms::CheckBox Check11, Check12, Check13;
  forms::Frame Frame3;
  forms::CheckBox Check1, Check2;
  // "ファイル表示"
  forms::Frame Frame4, Frame5;
  forms::CheckBox Check3, Check4, Check5, Check14, Check7, Check8;
  forms::CommandButton Command1, Command2;
  // "全体表示＆ﾐﾆﾏﾑｳｨﾝﾄﾞｳ"
  forms::Frame Frame1, Frame2, Frame6;
  forms::OptionButton Option1, Option2, Option3;
  forms::Label Label1, Label2;
  forms::ComboBox Combo1, Combo2;
  forms::CheckBox Check6, Check9, Check10;
  forms::ControlArray<forms::OptionButton> Option4;

 private:
  void createPictureTab();
  void createAudioTextTab();
  void createFileTab();
  void createFullScreenTab();
  void wireEvents();
  void loadChecks();
  void loadPluginFolder();
  // Points the folder lists at a folder; false when it cannot be shown.
  bool showFolder(const QString& folder);
  // Tells why OK was refused and puts the focus in the box at fault.
  void refuse(const QString& message, forms::ComboBox& box);
  void applyChecks();
  void storePluginFolder();

  MainForm& main_;
  // The folder lists show what the dialog opened on (the stored folder, the start-up one, or
  // a fallback when that cannot be shown) until the user picks one: only then does OK store
  // a folder, so a fallback never replaces the stored value.
  bool openingFolder_ = false;
  bool pluginFolderChosen_ = false;
};

}  // namespace quor
