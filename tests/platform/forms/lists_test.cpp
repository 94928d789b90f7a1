#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/fslists.h"
#include "platform/forms/listbox.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

TEST(ListBox, SortedWithoutCaseAndSelection) {
  forms::Form f;
  forms::ListBox sorted, plain;
  sorted.create(f, 0, 0, 1000, 1000, true);
  plain.create(f, 0, 0, 1000, 1000, false);
  for (const char* s : {"c:\\B", "c:\\a", "c:\\C"}) {
    sorted.AddItem(s);
    plain.AddItem(s);
  }
  EXPECT_EQ(sorted.items(), QStringList({"c:\\a", "c:\\B", "c:\\C"}));
  EXPECT_EQ(plain.items(), QStringList({"c:\\B", "c:\\a", "c:\\C"}));
  int clicks = 0;
  sorted.Click = [&] { ++clicks; };
  sorted.setListIndex(1);
  sorted.setListIndex(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sorted.Text(), "c:\\B");
  EXPECT_THROW(sorted.setListIndex(3), lang::Error);
}

TEST(ComboBox, SelectionContractAndEditText) {
  forms::Form f;
  forms::ComboBox list, edit;
  list.create(f, 0, 0, 1000, 300, forms::vbComboDropdownList);
  edit.create(f, 0, 0, 1000, 300, forms::vbComboDropdown);
  std::vector<int> seen;
  list.Click = [&] { seen.push_back(list.ListIndex()); };
  list.AddItem("zero");
  list.AddItem("one");
  list.setListIndex(1);
  list.setListIndex(1);
  list.setListIndex(-1);  // clearing raises nothing
  EXPECT_EQ(seen, std::vector<int>({1, 1}));
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  // The user's choice raises Click once.
  QComboBox* widget = static_cast<QComboBox*>(list.widget());
  emit widget->activated(0);
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(list.Text(), "zero");

  int changes = 0;
  edit.Change = [&] { ++changes; };
  edit.setText("c:\\dir");
  edit.AddItem("..");
  EXPECT_EQ(edit.Text(), "c:\\dir");  // adding items keeps the typed text
  EXPECT_EQ(changes, 1);
  edit.Clear();
  EXPECT_EQ(edit.ListCount(), 0);
}

TEST(FileListBox, PatternsSwitchesAndSelectionContract) {
  TempDrives drives;
  drives.write(u'c', "b.JPG");
  drives.write(u'c', "a.bmp");
  drives.write(u'c', "c.txt");
  drives.write(u'c', ".hidden.bmp");
  drives.write(u'c', "sys.bmp");
  drives.write(u'c', "ro.bmp");
  drives.mkdir(u'c', "folder.bmp");
  os::setAttr("c:\\sys.bmp", os::attrSystem | os::attrArchive);
  os::setAttr("c:\\ro.bmp", os::attrReadOnly);
  os::setAttr("c:\\a.bmp", os::attrNormal);
  forms::Form f;
  forms::FileListBox files;
  files.create(f, 0, 0, 1000, 1000);
  files.setPattern("*.bmp;*.jpg");
  files.setPath("c:\\");
  auto listed = [&] {
    QStringList out;
    for (int i = 0; i < files.ListCount(); ++i) out << files.List(i);
    return out;
  };
  EXPECT_EQ(listed(), QStringList({"a.bmp", "b.JPG", "ro.bmp"}));
  files.setHidden(true);
  files.setSystem(true);
  EXPECT_EQ(listed(), QStringList({".hidden.bmp", "a.bmp", "b.JPG", "ro.bmp", "sys.bmp"}));
  files.setArchive(false);
  EXPECT_EQ(listed(), QStringList({"a.bmp", "ro.bmp"}));
  files.setNormal(false);
  EXPECT_EQ(listed(), QStringList({"ro.bmp"}));

  std::vector<QString> clicked;
  files.Click = [&] { clicked.push_back(files.FileName()); };
  files.setListIndex(0);
  files.setListIndex(-1);
  EXPECT_EQ(clicked, std::vector<QString>({"ro.bmp", ""}));
  // A user's move raises Click once; staying put raises nothing.
  auto* widget = static_cast<QListWidget*>(files.widget());
  files.setNormal(true);
  widget->setCurrentRow(1);
  widget->setCurrentRow(1);
  EXPECT_EQ(clicked.size(), 3u);
  EXPECT_EQ(clicked.back(), "ro.bmp");

  // Filling again with the same names clears the selection, in the list and on screen,
  // without an event.
  files.setSystem(true);
  EXPECT_EQ(files.ListIndex(), -1);
  EXPECT_EQ(widget->currentRow(), -1);
  EXPECT_TRUE(widget->selectedItems().isEmpty());
  EXPECT_EQ(widget->count(), 2);
  EXPECT_EQ(clicked.size(), 3u);
}

TEST(DirListBox, SubfoldersAndFailures) {
  TempDrives drives;
  drives.mkdir(u'c', "top/Beta");
  drives.mkdir(u'c', "top/alpha");
  drives.mkdir(u'c', "top/.secret");
  drives.write(u'c', "top/file.txt");
  forms::Form f;
  forms::DirListBox dirs;
  dirs.create(f, 0, 0, 1000, 1000);
  dirs.setPath("c:\\top\\");
  EXPECT_EQ(dirs.Path(), "c:\\top");
  ASSERT_EQ(dirs.ListCount(), 2);
  EXPECT_EQ(dirs.List(0), "c:\\top\\alpha");
  EXPECT_EQ(dirs.List(1), "c:\\top\\Beta");
  try {
    dirs.setPath("c:\\gone");
    FAIL();
  } catch (const lang::Error& e) {
    EXPECT_EQ(e.number(), lang::errPathNotFound);
  }
  EXPECT_EQ(dirs.Path(), "c:\\top");
  drives.addMissingDrive(u'e');
  EXPECT_THROW(dirs.setPath("e:\\"), lang::Error);
}
