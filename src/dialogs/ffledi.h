#pragma once
// The filter organiser: lists the user filters, deletes them one by one or all at once, and
// on OK writes the rest back into the filter table, packed from the first row.
#include <functional>

#include "core/shared.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/simplecontrols.h"

namespace quor {

class FFLEdi : public forms::Form {
 public:
  // `rebuildFilterBox` brings the main window's filter box in line with the table.
  FFLEdi(Shared& shared, std::function<void()> rebuildFilterBox);
  void Form_Load() override;

  void List1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

  forms::ListBox List1, List2, List3;
  forms::Frame Frame1;
  forms::Label Label1, Label2;
  forms::CommandButton Command1, Command2, Command3, Command4;

 private:
  void removeAt(int index);
  Shared& shared_;
  std::function<void()> rebuildFilterBox_;
};

// The caption of a reading mode given as its decimal text; empty for any other text.
QString readModeCaption(const QString& mode);

}  // namespace quor
