#pragma once
// The favourite-folders dialog: goes to the chosen favourite, deletes favourites and changes
// their order. Every change is written to the favourites at once, so closing keeps it.
#include "core/mainform.h"
#include "platform/forms/form.h"
#include "platform/forms/listbox.h"
#include "platform/forms/simplecontrols.h"

namespace quor {

class Form2 : public forms::Form {
 public:
  explicit Form2(MainForm& main);
  void Form_Unload(int& cancel) override;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

  forms::ListBox List1;
  forms::CommandButton Command1, Command2, Command3, Command5, Command4;

 private:
  void rewriteFavPath();
  // The selected index, or -1 after telling the user to select one.
  int selectedOrAsk();
  void moveSelected(int step);
  void message(const QString& text);
  MainForm& main_;
};

}  // namespace quor
