// The real program: the tree keeps the keyboard while keys expand and collapse its nodes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include "session.h"

namespace {

// Rows of the tree drawn in the selection colour: the vertical centre of the lowest band.
int selectedRowCentre(const QImage& shot, const QRect& area) {
  const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
    int hits = 0;
    for (int x = area.left(); x <= area.right() && x < shot.width(); ++x)
      if (shot.pixel(x, y) == highlight) ++hits;
    if (hits > area.width() / 3) {
      if (last != y - 1) first = y;
      last = y;
    }
  }
  return first < 0 ? -1 : (first + last) / 2;
}

}  // namespace

TEST(EndToEnd, KeysStillReachTheTreeAfterACollapse) {
  QTemporaryDir root;
  QDir().mkpath(root.path() + "/c/alpha");
  QDir().mkpath(root.path() + "/c/beta/inner");
  e2e::writeFile(root.path() + "/c/a.bmp", "not a picture");  // the file list is not empty
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();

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
  const int row = selectedRowCentre(shot, QRect(4, treeTop, 120, 200));
  ASSERT_GT(row, treeTop + 9 + 20) << "the selection did not move down two rows";
  quor.click(60, row);
  EXPECT_TRUE(quor.waitForCaption("Quor - c:\\beta")) << quor.caption().toStdString();
}
