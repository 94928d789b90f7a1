// The real program restoring a text file of one line of 160 MB: it starts, shows the
// beginning of the text, and ends normally, with no note of a preview left behind.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include "dialog_driving.h"

TEST(EndToEnd, AOneLineTextOf160MegabytesIsRestoredAndShowsWhatFits) {
  QTemporaryDir root;
  const QString home = root.path() + "/home";
  {
    e2e::writeFile(root.path() + "/c/docs/big.txt", "{\"k\":\"");
    QFile big(root.path() + "/c/docs/big.txt");
    ASSERT_TRUE(big.open(QIODevice::Append));
    const QByteArray run(1 << 20, 'a');
    for (int i = 0; i < 160; ++i) ASSERT_EQ(big.write(run), run.size());
    big.write("\"}");
  }
  // The previous run left the text filter on with the file selected.
  e2e::writeProgramFolder(
      home,
      "LastPath=c:\\docs\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=0\r\nLastFilter=6\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  EXPECT_EQ(quor.caption(), "Quor - c:\\docs");
  e2e::waitUntil([&] { return e2e::previewTextPixels(quor.screenshot()) > 20; }, 30000);
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    quor.screenshot().save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/long_line.png");
  EXPECT_GT(e2e::previewTextPixels(quor.screenshot()), 20);
  EXPECT_EQ(e2e::readFile(home + "/imvstart.tmp"), "<missing>");

  ASSERT_TRUE(e2e::endConfirmed(quor)) << quor.output().toStdString();
  EXPECT_TRUE(e2e::readFile(home + "/imvsys.ini").contains("LastFilter=6\r\n"));
}
