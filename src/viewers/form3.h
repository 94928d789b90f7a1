#pragma once
// The directory changer: the minimum window's companion that changes the main window's
// folder and picks one of its files while the main window may be hidden.
#include "core/mainform.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/listbox.h"

namespace quor {

class MiniWindow;

class Form3 : public forms::Form {
 public:
  Form3(MainForm& main, Shared& shared, MiniWindow& mini);

  forms::ComboBox Combo1;
  forms::ListBox List1;

  void GetD();
  void Form_Load() override;
  void Combo1_Click();
  void Combo1_KeyDown(int& keyCode, int shift);
  void List1_Click();
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

 private:
  void changeFolder();
  MainForm& main;
  Shared& shared;
  MiniWindow& mini;
};

// The folder ".." goes to: the parent of `current` with its trailing "\", or nothing at a
// drive root (3 characters) or for a text without any "\".
std::optional<QString> parentTarget(const QString& current);

}  // namespace quor
