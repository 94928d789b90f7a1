// The real program: a click on a folder in the tree makes it current.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>

#include "session.h"

namespace {

void makeTree(const QString& root) {
  QDir().mkpath(root + "/c/alpha");
  QDir().mkpath(root + "/c/beta/inner");
  QFile f(root + "/c/beta/note.txt");
  f.open(QIODevice::WriteOnly);
  f.write("hello");
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  picture.save(root + "/c/beta/pic.bmp", "BMP");
}

}  // namespace

TEST(EndToEnd, ClickingAFolderInTheTreeMakesItCurrent) {
  QTemporaryDir root;
  makeTree(root.path());
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());  // its refresh would move the tree's selection
  const QImage first = quor.screenshot();
  ASSERT_FALSE(first.isNull());

  // The tree starts 780 twips (52 pixels) below the client area, under the menu bar.
  const int treeTop = 52 + 22;
  quor.click(30, treeTop + 9);  // the drive node
  EXPECT_TRUE(quor.waitForCaption("Quor - c:\\")) << quor.caption().toStdString();
  quor.key("Right");  // expands the drive: its folders are read
  quor.key("Down");
  quor.key("Down");  // the selection bar now lies on "beta"
  const QImage shot = quor.screenshot();
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    shot.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/tree_keys.png");
  const QRect treeArea(4, treeTop, 120, 200);
  // The test runs the same toolkit and style, so the selection bar has its highlight colour.
  const QRgb selection = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const int row = e2e::highlightedRowCentre(shot, treeArea, selection);
  ASSERT_GT(row, treeTop + 9);
  quor.click(60, row);
  EXPECT_TRUE(quor.waitForCaption("Quor - c:\\beta")) << quor.caption().toStdString();

  // The status line names the folder's picture (the start-up filter shows pictures) and how
  // many it holds; the yellow info label shows.
  EXPECT_TRUE(quor.waitForText(QStringLiteral("c:\\beta\\pic.bmp   c:\\beta内1のファイル")))
      << quor.texts().join('\n').toStdString();
  const QImage after = quor.screenshot();
  EXPECT_GT(e2e::pixelsOf(after, qRgb(255, 255, 0)), 100);
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    after.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/tree_click.png");
}
