/*
 * Checks how the directory changer finds a parent folder, and that a path typed into it reaches
 * the other windows. The first test calls parentTarget() on plain strings; the second opens the
 * mini window, then the changer from it, and enters a folder by keyboard.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "viewer_fixture.h"

using quor::parentTarget;

TEST(DirectoryChanger, ParentOfTheCurrentFolder) {
  struct Row {
    const char* current;
    const char* target;  // nullptr: nothing happens
  } rows[] = {{"C:\\Windows", "C:\\"},
              {"c:\\a\\b", "c:\\a\\"},
              {"C:\\", nullptr},
              {"no separator", nullptr},
              {"", nullptr}};
  // A parent is the path up to and including the last backslash before the final name; a drive
  // root, or text without a separator, gives none.
  for (const Row& r : rows) {
    const auto t = parentTarget(r.current);
    if (!r.target)
      EXPECT_FALSE(t) << r.current;
    else
      EXPECT_EQ(t.value_or("<none>"), r.target) << r.current;
  }
}

TEST_F(ViewerTest, ChangerEnterMovesTheMainWindowAndBothCaptions) {
  drives_.mkdir(u'c', "other");
  writePicture("other/z.bmp", quadrants(40, 40, Qt::yellow));
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  mini()->mind_Click();
  quor::Form3* changer = mini()->changer();
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->Caption(), "ミニマムディレクトリチェンジャー　- c:\\pics");
  EXPECT_EQ(changer->List1.ListCount(), 3);
  QLineEdit* edit = static_cast<QComboBox*>(changer->Combo1.widget())->lineEdit();
  edit->setText("c:\\other");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Dir1.Path(), "c:\\other");
  EXPECT_EQ(f.Caption(), "Quor - c:\\other");
  EXPECT_EQ(changer->Caption(), "ミニマムディレクトリチェンジャー　- c:\\other");
  // The mini window names the new folder's only picture, so the move also selected a file.
  EXPECT_EQ(mini()->Caption(), "ミニマムウィンドウ - c:\\other\\z.bmp");
  EXPECT_EQ(changer->List1.ListCount(), 1);
}
