#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "mainwin_fixture.h"

TEST_F(MainWindowTest, MenuBarShowsFourMenusAndTheSettingsKeepTheirDesign) {
  quor::Form1& f = window();
  f.Show();
  QStringList shown;
  for (QAction* a : f.menuBar()->actions())
    if (a->isVisible()) shown << a->text();
  EXPECT_EQ(shown, QStringList({QStringLiteral("ファイル(&F)"), QStringLiteral("フォルダ(&P)"),
                                QStringLiteral("表示(&V)"), QStringLiteral("ヘルプ(&H)")}));
  EXPECT_FALSE(f.HideMenu.Visible());
  EXPECT_FALSE(f.SetD.Visible());
  EXPECT_FALSE(f.rtfmenu.Visible());
  const std::pair<forms::Menu*, bool> checks[] = {
      {&f.SetAutoPD, true},  {&f.ZenHi, false},     {&f.InBaNotD, true}, {&f.EdiOK, false},
      {&f.SetAuD, false},    {&f.SetAuRepD, false}, {&f.SetRepD, false}, {&f.MunuASet, true},
      {&f.Hiddemset, false}, {&f.SYSSet, false},
  };
  for (const auto& [menu, on] : checks) EXPECT_EQ(menu->Checked(), on) << menu->Name.toStdString();
  EXPECT_TRUE(f.File1.Archive());
  EXPECT_FALSE(f.File1.Hidden());
  EXPECT_FALSE(f.File1.System());
  EXPECT_EQ(f.Combo1.ListCount(), 15);
  EXPECT_EQ(f.Combo1.List(14), QStringLiteral("すべてのファイル "));
  EXPECT_EQ(f.exi.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(f.OutF.shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
  EXPECT_EQ(f.Dexit.shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
}

TEST_F(MainWindowTest, KeysRunTheirMenuItems) {
  drives_.mkdir(u'c', "a");
  quor::Form1& f = window();
  f.Show();
  QApplication::setActiveWindow(f.window());
  f.TV.Clear();
  QTest::keyClick(f.window(), Qt::Key_F5);  // the refresh rebuilds the tree
  EXPECT_NE(f.TV.find("c:\\"), nullptr);
  f.setWidth(9000);
  QTest::keyClick(f.window(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_NEAR(f.Left(), -f.Width() - 100, 15);
}
