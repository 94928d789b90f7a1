// The real program: the tree keeps the keyboard while keys expand and collapse its nodes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include "session.h"

TEST(EndToEnd, KeysStillReachTheTreeAfterACollapse) {
  QTemporaryDir root;
  QDir().mkpath(root.path() + "/c/alpha");
  QDir().mkpath(root.path() + "/c/beta/inner");
  e2e::writeFile(root.path() + "/c/a.bmp", "not a picture");  // the file list is not empty
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());  // its refresh would move the tree's selection

  const int treeTop = 52 + 22;  // below the menu bar and the filter box
  quor.click(30, treeTop + 9);  // the drive node
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\")) << quor.caption().toStdString();
  quor.key("Right");  // expands: the tree hides and shows while it adds the folders
  quor.key("Left");   // collapses: hides and shows again
  quor.key("Right");  // these keys must still reach the tree
  quor.key("Down");
  quor.key("Down");  // the selection bar now lies on "beta"
  const QImage shot = quor.screenshot();
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    shot.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/tree_collapse_keys.png");
  const QRgb selection = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const int row = e2e::highlightedRowCentre(shot, QRect(4, treeTop, 120, 200), selection);
  ASSERT_GT(row, treeTop + 9 + 20) << "the selection did not move down two rows";
  quor.click(60, row);
  EXPECT_TRUE(quor.waitForCaption("Quor - c:\\beta")) << quor.caption().toStdString();
}
