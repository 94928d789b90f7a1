// The real program: a folder made by another program after the start is reached by its
// path typed in the path box, not the folder above it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "session.h"

namespace {

using e2e::readFile;
using e2e::writeFile;
using e2e::xdotool;

}  // namespace

TEST(TypedNewFolder, AFolderMadeAfterTheStartIsReachedByItsTypedPath) {
  QTemporaryDir root;
  QDir().mkpath(root.path() + "/c/pics");
  const QString home = root.path() + "/home";
  e2e::writeProgramFolder(home, "LastPath=c:\\pics\r\nLastFilter=0\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\pics"));
  // The tree read c:\ with its one folder at the start; another program adds one beside it.
  ASSERT_TRUE(QDir().mkpath(root.path() + "/c/later/deeper"));
  // The start-up's own refresh may refill the path box over a typed text: type again until
  // the folder is reached.
  QElapsedTimer timer;
  timer.start();
  do {
    quor.click(100, 34);
    quor.key("End");
    quor.key("shift+Home");
    xdotool({"type", "--delay", "20", "c:\\later\\deeper"});
    quor.key("Return");
  } while (!quor.waitForCaption("Quor - c:\\later\\deeper", 2000) && timer.elapsed() < 12000);
  EXPECT_EQ(quor.caption(), "Quor - c:\\later\\deeper");
}
