/*
 * Clicks the main window's tool commands and checks the windows they open, the folder handed to
 * the desktop's file manager, and the message shown when that fails. The file manager is reached
 * through xdg-open on PATH, so the tests steer it with a recording stub, a failing script or a
 * PATH without it. The messages the user would see are read from script_.
 */
#include <QTest>

#include "core/navigation.h"
#include "dialogs/hideform.h"
#include "mainwin/mainwin_fixture.h"
#include "support/qstring_printer.h"
#include "support/stub_opener.h"

using ToolCommandsTest = MainWindowTest;

TEST_F(ToolCommandsTest, ToolWindowsComeBackAsTheyAreAndStartAfreshWhenClosed) {
  window().Fmoju_Click();
  auto* tool = window().searchTool.get<quor::HideForm>();
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(tool->Visible());
  EXPECT_EQ(tool->Caption(), "フォルダ/ファイル検索ﾂｰﾙ");
  // A row added by hand tells the kept window from a fresh one.
  tool->List1.AddItem("c:\\kept\\<D>");
  window().Fmoju_Click();  // the open window comes up again with its results
  EXPECT_EQ(window().searchTool.get<quor::HideForm>(), tool);
  EXPECT_EQ(tool->List1.ListCount(), 1);
  // The old pointer is not used after the unload; the window is asked for again through
  // searchTool, and its empty list shows a new start.
  tool->Unload(forms::vbFormControlMenu);
  window().Fmoju_Click();
  EXPECT_EQ(window().searchTool.get<quor::HideForm>()->List1.ListCount(), 0);
  window().MiniWebGo_Click();
  window().minwebs_Click();
  EXPECT_TRUE(window().miniWeb.isOpen());
  window().Kaku_Click();
  EXPECT_TRUE(window().extensionTool.isOpen());
}

TEST_F(ToolCommandsTest, FileManagerGetsHomeOrTheCurrentFolder) {
  // The space in the name shows that the path reaches the opener as one piece.
  drives_.mkdir(u'c', "My Photos");
  testing_support::StubOpener opener(drives_.root());
  window().Dir1.setPath("c:\\My Photos");
  window().ExpNow_Click();
  // Each opener runs on its own: the second starts once the first has recorded, so the lines
  // come in the order of the clicks.
  ASSERT_EQ(opener.waitFor(1).size(), 1);
  window().Expl_Click();
  // The opener gets the host's path, while the message further down names the folder by its drive
  // letter.
  EXPECT_EQ(opener.waitFor(2), QStringList({drives_.host(u'c', "My Photos"), QDir::homePath()}));
  // A folder that went away: the user is told which.
  QDir(drives_.host(u'c', "My Photos")).removeRecursively();
  window().ExpNow_Click();
  EXPECT_EQ(script_.messages(), QStringList({"ファイルマネージャーを起動できませんでした\r\n"
                                             "フォルダ c:\\My Photos がありません"}));
}

TEST_F(ToolCommandsTest, AnOpenerThatFindsNoFileManagerIsNamed) {
  // xdg-open answers 3 when no program opens the folder.
  const QString bin = drives_.root() + "/failing";
  QDir().mkpath(bin);
  QFile opener(bin + "/xdg-open");
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\nexit 3\n");
  // The script must be complete and closed before it runs, as Linux refuses to execute a file
  // still open for writing.
  opener.close();
  // Without the execute permission the search along PATH would pass the script by.
  opener.setPermissions(opener.permissions() | QFile::ExeOwner);
  const QByteArray savedPath = qgetenv("PATH");
  // The folder goes in front, so this xdg-open is found before an installed one.
  qputenv("PATH", bin.toLocal8Bit() + ":" + savedPath);
  window().Expl_Click();
  qputenv("PATH", savedPath);
  // The exit code arrives only after the click has returned, so the event loop must run until the
  // message appears, for ten seconds at most.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !script_.messages().isEmpty(); }, 10000));
  EXPECT_EQ(script_.messages(),
            QStringList({"ファイルマネージャーを起動できませんでした\r\n" + bin + "/xdg-open " +
                         QDir::homePath() + " は開くプログラムを見つけられませんでした"}));
}

TEST_F(ToolCommandsTest, AMissingDesktopOpenerIsNamed) {
  const QByteArray savedPath = qgetenv("PATH");
  // Replaces PATH entirely, so that an installed xdg-open cannot be found either.
  qputenv("PATH", drives_.root().toLocal8Bit());  // a folder without xdg-open
  window().Expl_Click();
  qputenv("PATH", savedPath);
  // No wait is needed here: the search fails within the click itself.
  EXPECT_EQ(script_.messages(),
            QStringList({"ファイルマネージャーを起動できませんでした\r\n"
                         "xdg-open が見つかりません（Debian のパッケージ xdg-utils）"}));
}

TEST_F(ToolCommandsTest, InfoLabelTooltipFollowsItsText) {
  drives_.mkdir(u'c', "a rather long folder name that does not fit the label");
  quor::DirChange(window(), "c:\\a rather long folder name that does not fit the label");
  // Rules out that the two texts below agree merely because both are empty.
  EXPECT_FALSE(window().Info.Caption().isEmpty());
  EXPECT_EQ(window().Info.ToolTipText(), window().Info.Caption());
}
