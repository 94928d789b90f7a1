// The real program: a tree click onto a folder whose first file is large, under the all-files
// filter, asks once whether to read it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "session.h"

namespace {

QStringList questionBoxes() {
  const QString found = e2e::xdotool({"search", "--onlyvisible", "--name", "^Quor$"});
  return found.isEmpty() ? QStringList() : found.split(u'\n');
}

bool waitForQuestion(int ms) {
  return e2e::waitUntil([] { return !questionBoxes().isEmpty(); }, ms);
}

}  // namespace

TEST(EndToEnd, AFolderChangeAsksOnceAboutItsLargeFirstFile) {
  QTemporaryDir root;
  e2e::writeFile(root.path() + "/c/logs/a_large.log", QByteArray(204800, 'a'));
  e2e::writeFile(root.path() + "/c/logs/b.log", "b");
  e2e::writeFile(root.path() + "/c/start/note.txt", "small");
  e2e::writeFile(root.path() + "/home/imvsys.ini",
                 "LastPath=c:\\start\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
                 "Height=8400\r\nLastFileList=0\r\nLastFilter=14\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());
  ASSERT_TRUE(questionBoxes().isEmpty());
  const std::vector<int> rows = e2e::treeRowCentres(quor.screenshot());
  ASSERT_GE(rows.size(), 3u);  // (c:), logs, start

  quor.click(60, rows[1]);
  ASSERT_TRUE(waitForQuestion(e2e::kPatience));
  e2e::xdotool({"key", "Return"});  // Yes: the file is read
  EXPECT_FALSE(waitForQuestion(1500))
      << "asked a second time";  // time for one that should not come
  EXPECT_TRUE(quor.waitForCaption("Quor - c:\\logs"));
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    quor.screenshot().save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/folder_question.png");
}
