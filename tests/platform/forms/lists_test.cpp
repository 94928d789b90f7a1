#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/fslists.h"
#include "platform/forms/itemstore.h"
#include "platform/forms/listbox.h"
#include "platform/forms/listcontrol.h"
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
  // Selecting from code raises Click even when the index doesn't change.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sorted.Text(), "c:\\B");
  // Three items have the indices 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(sorted.setListIndex(3), lang::Error);
}

TEST(ComboBox, SelectionContractAndEditText) {
  forms::Form f;
  forms::ComboBox list, edit;
  list.create(f, 0, 0, 1000, 300, forms::vbComboDropdownList);
  edit.create(f, 0, 0, 1000, 300, forms::vbComboDropdown);
  std::vector<int> seen;
  // Reads the index inside the handler, which proves that the selection is already in place when
  // Click is raised.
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
  // Qt sends this signal for a user's choice. Emitting it doesn't move the current index, so the
  // control must take the new index from the argument.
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
  auto* widget = static_cast<QListView*>(files.widget());
  const auto userPicks = [&](int row) { widget->setCurrentIndex(widget->model()->index(row, 0)); };
  files.setNormal(true);
  userPicks(1);
  userPicks(1);
  EXPECT_EQ(clicked.size(), 3u);
  EXPECT_EQ(clicked.back(), "ro.bmp");

  // Filling again with the same names clears the selection, in the list and on screen,
  // without an event.
  files.setSystem(true);
  EXPECT_EQ(files.ListIndex(), -1);
  EXPECT_EQ(widget->currentIndex().row(), -1);
  EXPECT_TRUE(widget->selectionModel()->selectedIndexes().isEmpty());
  EXPECT_EQ(widget->model()->rowCount(), 2);
  EXPECT_EQ(clicked.size(), 3u);

  // A file that arrives is listed by the next filling, with pattern and switches unchanged.
  files.setArchive(true);
  ASSERT_FALSE(listed().contains("new.bmp"));
  drives.write(u'c', "new.bmp");
  files.Refresh();
  EXPECT_TRUE(listed().contains("new.bmp"));
  EXPECT_EQ(widget->model()->rowCount(), files.ListCount());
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
  // The trailing backslash is removed from a folder path.
  EXPECT_EQ(dirs.Path(), "c:\\top");
  // The dot folder and the plain file are left out. Case is ignored in sorting, otherwise Beta
  // would come before alpha.
  ASSERT_EQ(dirs.ListCount(), 2);
  EXPECT_EQ(dirs.List(0), "c:\\top\\alpha");
  EXPECT_EQ(dirs.List(1), "c:\\top\\Beta");
  try {
    dirs.setPath("c:\\gone");
    FAIL();
  } catch (const lang::Error& e) {
    EXPECT_EQ(e.number(), lang::errPathNotFound);
  }
  // A failed change keeps the previous path.
  EXPECT_EQ(dirs.Path(), "c:\\top");
  drives.addMissingDrive(u'e');
  EXPECT_THROW(dirs.setPath("e:\\"), lang::Error);
}

TEST(ListBox, SortedOrderHoldsAcrossManyItems) {
  // Enough items to spread over many chunks; the order must match the comparison rule.
  forms::ListBox sorted;
  forms::Form f;
  sorted.create(f, 0, 0, 1000, 1000, true);
  QStringList expected;
  for (int i = 0; i < 3000; ++i) {
    // 7919 and 3001 share no factor, so each i below 3001 gives a different number and no two
    // items are equal. For i = 1 the letter is B, the number 1917 and the ending F, giving
    // c:\B1917\<F>.
    const QString s = QString("c:\\%1%2\\<%3>")
                          .arg(QChar(i % 2 ? u'A' + i % 26 : u'a' + (i * 7) % 26))
                          .arg((i * 7919) % 3001)
                          .arg(i % 3 ? 'F' : 'D');
    sorted.AddItem(s);
    expected << s;
  }
  // std::sort doesn't keep the order of equal items, which does no harm here because there are
  // none.
  std::sort(expected.begin(), expected.end(),
            [](const QString& a, const QString& b) { return forms::compareListText(a, b) < 0; });
  EXPECT_EQ(sorted.items(), expected);
  // Removing from the head and the middle keeps the rest and moves the selection with it.
  sorted.setListIndex(2000);
  const QString selected = sorted.Text();
  sorted.RemoveItem(0);
  sorted.RemoveItem(1500);
  // Both removals lie before the selected item, so its index falls from 2000 to 1999 and then 1998
  // while its text stays.
  EXPECT_EQ(sorted.Text(), selected);
  sorted.RemoveItem(sorted.ListIndex());
  // Removing the selected item itself clears the selection instead of passing it to a neighbour.
  EXPECT_EQ(sorted.ListIndex(), -1);
  EXPECT_EQ(sorted.ListCount(), 2997);
}

// Items added with nothing selected are placed together on the next read, a few among many
// one by one, with a selection each at once: all three give the comparison rule's order, for
// names the key table orders and names the collator does.
TEST(ListBox, SortedAddsInARowGiveTheSameOrderAsOneByOne) {
  forms::Form f;
  forms::ListBox inRow, oneByOne;
  inRow.create(f, 0, 0, 1000, 1000, true);
  oneByOne.create(f, 0, 0, 1000, 1000, true);
  const QStringList words = {"データ", "adir2", "Adir", "b", "B", "Ärger", "_x", "1", "x y", "ｂ"};
  QStringList expected;
  for (int i = 0; i < 600; ++i) {
    const QString s = QString("c:\\%1%2").arg(words[(i * 7) % words.size()]).arg((i * 31) % 97);
    inRow.AddItem(s);
    expected << s;
    oneByOne.AddItem(s);
    if (i == 0) oneByOne.setListIndex(0);  // a selection to follow: each goes in at once
    if (i == 400) {
      EXPECT_EQ(inRow.ListCount(), 401);
    }
    if (i == 580) inRow.List(0);  // a read between: the rest come a few among many
  }
  std::sort(expected.begin(), expected.end(),
            [](const QString& a, const QString& b) { return forms::compareListText(a, b) < 0; });
  EXPECT_EQ(inRow.items(), expected);
  EXPECT_EQ(oneByOne.items(), expected);
  EXPECT_EQ(oneByOne.Text(), "c:\\データ0");  // the selection followed its item
}

TEST(ListBox, FindStringIsAPrefixSearchWithoutCase) {
  forms::Form f;
  forms::ListBox list;
  list.create(f, 0, 0, 1000, 1000);
  for (const char* s :
       {"c:\\data\\<D>", "c:\\Data\\a.txt\\<F>", "c:\\other\\<D>", "c:\\DATA\\b\\<D>"})
    list.AddItem(s);
  struct Case {
    const char* prefix;
    int startAfter, expected;
  } cases[] = {
      {"C:\\DATA", -1, 0},  // from the top, any letter case
      {"c:\\data", 0, 1},   // after an item
      {"c:\\data", 3, 0},   // goes round to the top
      {"c:\\Oth", 2, 2},    // round again to the item it started after
      {"", -1, 0},         {"d:\\", -1, -1},
  };
  // The search begins after startAfter and goes round once. An empty prefix matches the first item
  // it meets, and a prefix found nowhere gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(list.FindString(c.prefix, c.startAfter), c.expected)
        << c.prefix << " " << c.startAfter;
}

TEST(ListBox, UserClickSelectsOnce) {
  forms::Form f;
  forms::ListBox list;
  list.create(f, 0, 0, 3000, 3000);
  for (int i = 0; i < 100; ++i) list.AddItem(QString::number(i));
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  f.Show();
  auto* area = static_cast<QAbstractScrollArea*>(list.widget());
  // With a font 16 pixels high this is y = 20, below the first row and inside the second, which
  // has index 1.
  const QPoint secondRow(5, area->fontMetrics().height() + 4);
  QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, secondRow);
  QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, secondRow);
  // A user's click on the row already selected raises nothing, whereas setListIndex with the same
  // index does.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.ListIndex(), 1);
  // Selecting from code scrolls the item into view.
  list.setListIndex(99);
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
}

// Every regular file carries the archive bit, so the read-only switch must keep a file out on
// its own: one whose owner may not write it, or whose stored attribute says so.
TEST(FileListBox, ReadOnlySwitchOffLeavesOutEveryReadOnlyFile) {
  TempDrives drives;
  for (const char* name : {"plain.txt", "locked.txt", "stored.txt", ".hidden-ro.txt"})
    drives.write(u'c', name);
  chmod(QFile::encodeName(drives.host(u'c', "locked.txt")).constData(), 0444);
  chmod(QFile::encodeName(drives.host(u'c', ".hidden-ro.txt")).constData(), 0444);
  os::setAttr("c:\\stored.txt", os::attrReadOnly | os::attrArchive);
  forms::Form f;
  forms::FileListBox files;
  files.create(f, 0, 0, 1000, 1000);
  files.setPath("c:\\");
  files.setHidden(true);
  auto listed = [&] {
    QStringList out;
    for (int i = 0; i < files.ListCount(); ++i) out << files.List(i);
    return out;
  };
  EXPECT_EQ(listed(), QStringList({".hidden-ro.txt", "locked.txt", "plain.txt", "stored.txt"}));
  files.setReadOnly(false);
  EXPECT_EQ(listed(), QStringList({"plain.txt"}));
  files.setArchive(false);
  files.setReadOnly(true);
  EXPECT_EQ(listed(), QStringList({".hidden-ro.txt", "locked.txt", "stored.txt"}));
}

// Filling a list costs the same per item at any size (a settings file may hold millions of
// lines): four times the items work out about four times as many chunk starts, not sixteen.
// An unsorted and a sorted store, filled at the end, then read and emptied from the front.
TEST(ItemStore, FillsReadsAndEmptiesWithWorkInStepWithTheCount) {
  for (const bool sorted : {false, true}) {
    const auto work = [sorted](int count) {
      forms::ItemStore store(sorted);
      for (int i = 0; i < count; ++i)
        store.insert(store.size(), QString::number(sorted ? i : count - i));
      int sum = 0;
      for (int i = 0; i < count; i += 97) sum += store.at(i).size();
      while (store.size() > count / 2) store.removeAt(0);
      EXPECT_GT(sum, 0);
      return store.startsWorkedOut();
    };
    const long long small = work(25'000), large = work(100'000);
    EXPECT_LT(large, 6 * small) << (sorted ? "sorted: " : "unsorted: ") << small << " then "
                                << large;
  }
}
