#pragma once
// The folder and file search tool: a breadth-first walk of a folder into a result list that
// is its own queue, three sort orders, quick find, and applying or opening a found entry.
#include <QHash>
#include <QString>
#include <optional>

#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/fslists.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/textbox.h"
#include "platform/os/walker.h"

namespace quor {

class MainForm;

class HideForm : public forms::Form {
 public:
  explicit HideForm(MainForm& main);

  void Form_Load() override;
  void Form_Resize() override;
  void Drive1_Change();
  void Dir1_Change();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Check2_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Text1_Change();
  void SearchFolders();
  // Puts the result list into the chosen order and reports the counts (hideform_sort.cpp).
  void SortResults();

  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::CommandButton Command1, Command2, Command3;
  forms::Frame Frame1, Frame2;
  forms::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  forms::CheckBox Check1, Check2;
  forms::Label Label1, Label2, Label3;
  forms::PictureBox Mes;
  forms::ListBox List1, SorList;
  forms::TextBox Text1;
  forms::ComboBox Combo1;

  // The status line's texts.
  static QString progressText(double value);
  static QString summaryText(int entries, int folders, int files);
  static QString walkText(const QString& folder, const QString& name, bool file);

 private:
  void createControls();
  void wireEvents();
  void setSearchControlsEnabled(bool on);
  void setStartLabel();
  // Yields once a frame of work has passed (a yield per item would cost more than the item);
  // false when the window was closed during the yield: the caller stops at once.
  bool yield();
  // Walk steps (hideform_search.cpp).
  void emptyLists();
  void listFolder(const QString& entry);
  bool readFolder(const os::walker::Place& folder, std::vector<os::walker::Entry>& entries,
                  std::vector<bool>& isFolder);
  void showProgress(double value);
  bool sortByName(int n, double unit, int& folders, int& files);
  bool sortByGroups(int n, double unit, int& folders, int& files);
  QString selectedEntry();

  MainForm& main_;
  // The folders of the entries the walk goes into. Links, special entries, other file
  // systems and drives are listed but not walked, so a link cycle ends.
  QHash<QString, os::walker::Place> walkable_;
  os::walker::Opener opener_;
  std::optional<os::walker::Bounds> bounds_;
  int unread_ = 0;  // folders of the last walk that could not be read
  bool searching_ = false, sorting_ = false;
};

}  // namespace quor
