#pragma once
// The filter registration dialog: a name, a list of file patterns (typed, or proposed from a
// dropped file's extension) and a reading mode, stored by OK in the first free filter row.
#include <functional>

#include "core/mainform.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/textbox.h"

namespace quor {

class FilterMake : public forms::Form {
 public:
  // `rebuildFilterBox` brings the main window's filter box in line with the table.
  FilterMake(MainForm& main, std::function<void()> rebuildFilterBox);
  void Form_Load() override;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Picture1_OLEDragDrop(const forms::DropData& data);

  forms::Label Label1, Label2;
  forms::TextBox Text1, Text2;
  forms::Frame Frame1, Frame2;
  forms::ListBox List1;
  forms::CommandButton Command1, Command2, Command3, Command4;
  forms::PictureBox Picture1;
  forms::ComboBox Combo1;

 private:
  void message(const QString& text);
  MainForm& main_;
  std::function<void()> rebuildFilterBox_;
};

// A pattern list holding each pattern in upper, lower and proper case, joined by ";".
QString threeCasePatterns(const QStringList& patterns);
// The pattern proposed for a file: "*" and its extension, "*.*" for a name without one.
QString proposedPattern(const QString& path);

}  // namespace quor
