#pragma once
// The extension conversion tool: renames every listed file of one extension in a folder so
// that it ends with another one.
#include <QString>
#include <QStringList>

#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/fslists.h"
#include "platform/forms/label.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/textbox.h"

namespace quor {

class MainForm;

class Form5 : public forms::Form {
 public:
  explicit Form5(MainForm& main);

  void Drive1_Change();
  void Dir1_Change();
  void Text1_Change();
  void Text2_Change();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Command1_Click();

  // The new name of a listed file: `cut` characters less, then the new extension; empty when
  // the cut would leave nothing of the name.
  static QString convertedName(const QString& name, int cut, const QString& extension);
  // True when the new extension could send files to another folder.
  static bool unsafeExtension(const QString& extension);

  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::FileListBox File1, File2;
  forms::Frame Frame1;
  forms::CheckBox Check1, Check2, Check3;
  forms::Label Label1, Label2, Label3;
  forms::TextBox Text1, Text2;
  forms::CommandButton Command1;

 private:
  void createControls();
  void wireEvents();
  void copySwitches();
  QStringList collectNames();
  void reportFailures(const QStringList& failures);
  MainForm& main_;
};

}  // namespace quor
