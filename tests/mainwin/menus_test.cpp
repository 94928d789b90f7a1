/*
 * Checks the main window's menus and the media panel's captions against their design, using the
 * common fixture as it is. One test compares visible menus, check marks, file list flags and
 * shortcuts; another presses keys and looks for the effects of their items. The other two go to
 * the Qt objects behind the controls, to see that separators carry no text and captions fit their
 * room.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "mainwin_fixture.h"

TEST_F(MainWindowTest, MenuBarShowsFourMenusAndTheSettingsKeepTheirDesign) {
  quor::Form1& f = window();
  f.Show();
  QStringList shown;
  // Hidden menus may still have an action on the bar, so only the visible ones are compared.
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
  // The trailing blank belongs to the entry's text.
  EXPECT_EQ(f.Combo1.List(14), QStringLiteral("すべてのファイル "));
  EXPECT_EQ(f.exi.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(f.OutF.shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
  EXPECT_EQ(f.Dexit.shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
}

TEST_F(MainWindowTest, KeysRunTheirMenuItems) {
  drives_.mkdir(u'c', "a");
  quor::Form1& f = window();
  f.Show();
  // Qt delivers a window's shortcuts only while that window is active.
  QApplication::setActiveWindow(f.window());
  f.TV.Clear();
  QTest::keyClick(f.window(), Qt::Key_F5);  // the refresh rebuilds the tree
  EXPECT_NE(f.TV.find("c:\\"), nullptr);
  f.setWidth(9000);
  // Alt+Backspace is the shortcut of OutF, which moves the window left by its width plus 100.
  QTest::keyClick(f.window(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_NEAR(f.Left(), -f.Width() - 100, 15);
}

TEST_F(MainWindowTest, SeparatorsAreLinesWithoutText) {
  // The style draws a separator's text beside its line; a "-" there shows as a stray dash.
  quor::Form1& f = window();
  int separators = 0;
  for (forms::Menu* menu : {&f.nmenu, &f.MPath, &f.MVisu, &f.Hel, &f.HideMenu}) {
    for (QAction* a : menu->qmenu()->actions()) {
      if (!a->isSeparator()) continue;
      ++separators;
      EXPECT_TRUE(a->text().isEmpty()) << menu->Name.toStdString();
    }
  }
  // A lower bound keeps the loop from passing just because it met no separators.
  EXPECT_GE(separators, 15);
  EXPECT_TRUE(f.l.isSeparator());  // the item still reads as a separator to the program
}

TEST_F(MainWindowTest, MediaPanelCaptionsShowWholeAtTheirDesignSize) {
  quor::Form1& f = window();
  f.Show();
  // The panel is shown first so that the widgets have their final font and geometry when measured.
  f.MCC.setVisible(true);
  auto* label = static_cast<QLabel*>(f.Label1.widget());
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
  auto* repeat = static_cast<QCheckBox*>(f.Check1.widget());
  QStyleOptionButton option;
  option.initFrom(repeat);
  option.text = repeat->text();
  // The style sets part of the box aside for the tick mark, so the caption is held against the
  // contents area and not the full width.
  const QRect room = repeat->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, repeat);
  EXPECT_LE(repeat->fontMetrics().horizontalAdvance(repeat->text()), room.width());
}
