#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "viewer_fixture.h"

using quor::proportionalSize;

TEST(MiniWindowSize, ProportionsOfThePictureBox) {
  struct Row {
    double width, height, w, h;
    int type;
    double outWidth, outHeight;
  } rows[] = {
      {3000, 1500, 4800, 3000, 0, 2400, 1500},  // width follows height
      {3000, 1500, 4800, 3000, 1, 3000, 1875},  // height follows width
      {3000, 1500, 4800, 3000, 7, 3000, 1875},  // any other type: as 1
  };
  for (const Row& r : rows) {
    const auto s = proportionalSize(r.width, r.height, r.w, r.h, r.type);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->width, r.outWidth);
    EXPECT_DOUBLE_EQ(s->height, r.outHeight);
  }
  // A picture box of 0 x 0: the size stays as the user set it.
  EXPECT_FALSE(proportionalSize(3000, 1500, 4800, 0, 0));
  EXPECT_FALSE(proportionalSize(3000, 1500, 0, 3000, 1));
}

TEST_F(ViewerTest, MirrorsThePictureAndNamesTheFile) {
  quor::Form1& f = picturesWindow();
  f.File1.setListIndex(1);
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  EXPECT_EQ(w.Caption(), "ミニマムウィンドウ - c:\\pics\\b.bmp");
  EXPECT_EQ(w.BorderStyle(), forms::bsSizableToolWindow);
  EXPECT_NEAR(w.ScaleWidth(), 2235, forms::Screen::TwipsPerPixelX());
  // Bottom-left corner of the screen.
  EXPECT_DOUBLE_EQ(w.Left(), 0);
  EXPECT_NEAR(w.Top() + w.Height(), f.screenRect().height(), forms::Screen::TwipsPerPixelY());
  QImage shown = w.surface().snapshot();
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::green));  // the whole picture, squeezed
  EXPECT_EQ(shown.pixelColor(shown.width() - 2, 2), QColor(Qt::black));
  w.Back_Click();
  EXPECT_EQ(w.Caption(), "ミニマムウィンドウ - c:\\pics\\a.bmp");
  EXPECT_EQ(w.surface().snapshot().pixelColor(2, 2), QColor(Qt::red));
  f.minwindow_Click();  // open already: the same window comes up
  EXPECT_EQ(mini(), &w);
}

TEST_F(ViewerTest, ProportionalResizeFollowsThePictureBox) {
  quor::Form1& f = picturesWindow();
  shared_.MinWindowSize = true;
  shared_.MinWindowSizeType = 0;
  f.File1.setListIndex(1);  // 2000 x 300
  f.minwindow_Click();
  quor::MiniWindow& w = *mini();
  // The inside takes the picture's proportions, whatever frame the window system draws.
  w.setHeight(1500);
  EXPECT_NEAR(w.FramelessWidth() / w.FramelessHeight(), f.MP.Width() / f.MP.Height(), 0.05);
  shared_.MinWindowSizeType = 1;
  w.setWidth(3000);
  EXPECT_NEAR(w.FramelessHeight(), w.FramelessWidth() * f.MP.Height() / f.MP.Width(),
              2 * forms::Screen::TwipsPerPixelY());

  // A picture box of 0 x 0 leaves the size as set, without failing.
  f.MP.setAutoSize(false);
  f.MP.Move(0, 0, 0, 0);
  w.setWidth(4000);
  EXPECT_NEAR(w.Width(), 4000, forms::Screen::TwipsPerPixelX());
}

TEST_F(ViewerTest, TheMainWindowHidesWhileOpenAndComesBackUnlessInTheTray) {
  quor::Form1& f = picturesWindow();
  f.Show();
  shared_.MinWindow_on_MainWindow = true;
  f.minws_Click();  // the tray menu's item opens it the same way
  EXPECT_FALSE(f.Visible());
  mini()->mind_Click();
  quor::Form3* changer = mini()->changer();
  ASSERT_NE(changer, nullptr);
  // The close box runs the unload too: the changer goes, the main window comes back.
  mini()->window()->close();
  EXPECT_FALSE(changer->loaded());
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(mini(), nullptr);

  f.minwindow_Click();
  f.Hide();
  shared_.TaskStart = true;  // the main window lives in the task tray
  mini()->ExitF_Click();
  EXPECT_FALSE(f.Visible());
  settle();
  EXPECT_EQ(f.MiniWindowSlot.retiredCount(), 0);
}

TEST_F(ViewerTest, ChangerCopiesTheListsAndMapsItsIndexToTheFileList) {
  quor::Form1& f = picturesWindow();
  f.File1.setListIndex(2);
  f.minwindow_Click();
  mini()->mind_Click();
  quor::Form3& c = *mini()->changer();
  // Opening selects the folder's first file, also when another one was selected.
  EXPECT_EQ(f.File1.ListIndex(), 0);
  ASSERT_EQ(c.Combo1.ListCount(), f.Combo2.ListCount());
  for (int i = 0; i < f.Combo2.ListCount(); ++i) EXPECT_EQ(c.Combo1.List(i), f.Combo2.List(i));
  EXPECT_EQ(c.List1.List(2), "c.bmp");
  EXPECT_EQ(c.Combo1.ToolTipText(), "ドライブを変更する際は直接入力してEnterを押してください");

  c.List1.setListIndex(2);
  EXPECT_EQ(f.File1.ListIndex(), 2);
  EXPECT_EQ(mini()->Caption(), "ミニマムウィンドウ - c:\\pics\\c.bmp");
  EXPECT_EQ(c.Caption(), "ミニマムディレクトリチェンジャー　- c:\\pics");
  EXPECT_EQ(mini()->surface().snapshot().pixelColor(2, 2), QColor(Qt::blue));

  // The main list shrank since the refresh: a choice beyond it is ignored.
  QFile::remove(drives_.host(u'c', "pics/c.bmp"));
  f.File1.Refresh();
  f.File1.setListIndex(0);
  c.List1.setListIndex(2);
  EXPECT_EQ(f.File1.ListIndex(), 0);
  EXPECT_TRUE(script_.transcript().empty());
}

TEST_F(ViewerTest, ChangerParentFolderRootAndFailure) {
  drives_.mkdir(u'c', "pics/inner");
  quor::Form1& f = picturesWindow();
  quor::GoPath(f, "c:\\pics\\inner");
  f.minwindow_Click();
  mini()->mind_Click();
  quor::Form3& c = *mini()->changer();
  QLineEdit* edit = static_cast<QComboBox*>(c.Combo1.widget())->lineEdit();
  edit->setText("..");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(f.Combo2.Text(), "c:\\pics\\");  // the target keeps its trailing "\"
  edit->setText("..");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Dir1.Path(), "c:\\");
  edit->setText("..");
  QTest::keyClick(edit, Qt::Key_Return);  // at a drive root: nothing
  EXPECT_EQ(f.Dir1.Path(), "c:\\");

  // A folder the tree still shows that cannot be made current (it became a file): the
  // message names it. One that cannot be found at all changes nothing, silently.
  edit->setText("c:\\nowhere");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(script_.transcript().empty());
  QDir(drives_.host(u'c', "pics/inner")).removeRecursively();
  drives_.write(u'c', "pics/inner", "now a file");
  edit->setText("c:\\pics\\inner");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Dir1.Path(), "c:\\");
  ASSERT_FALSE(script_.transcript().empty());
  EXPECT_EQ(script_.transcript().back().prompt,
            "c:\\pics\\innerは利用出来ない状況にあるか存在しません");
  EXPECT_EQ(script_.transcript().back().title, "Quor - PathDirectInput");
}

TEST_F(ViewerTest, ChangerLayoutKeepsItsMinimumAndNeverANegativeList) {
  quor::Form1& f = picturesWindow();
  f.minwindow_Click();
  mini()->mind_Click();
  quor::Form3& c = *mini()->changer();
  c.setHeight(200);
  EXPECT_NEAR(c.Height(), 400, forms::Screen::TwipsPerPixelY());
  c.setWidth(100);
  EXPECT_NEAR(c.Width(), 200, forms::Screen::TwipsPerPixelX());
  c.setHeight(600);  // lower than the box plus 300
  EXPECT_GE(c.List1.Height(), 0);
  c.Move(0, 0, 3000, 3000);
  EXPECT_DOUBLE_EQ(c.Combo1.Width(), c.Width() - 100);
  EXPECT_DOUBLE_EQ(c.List1.Height(), c.Height() - c.Combo1.Height() - 300);
}
