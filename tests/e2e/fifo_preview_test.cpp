// The real program under the all-files filter with a FIFO selected: the preview refuses it
// at once and the window goes on answering keys.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "dialog_driving.h"

TEST(EndToEnd, AFifoUnderTheAllFilesFilterDoesNotHangTheWindow) {
  QTemporaryDir root;
  const QString home = root.path() + "/home";
  e2e::writeFile(root.path() + "/c/devices/a.txt", "text");
  ASSERT_EQ(::mkfifo(QFile::encodeName(root.path() + "/c/devices/pipe").constData(), 0600), 0);
  // The previous run left the all-files filter on with the FIFO selected.
  e2e::writeProgramFolder(
      home,
      "LastPath=c:\\devices\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=1\r\nLastFilter=14\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  EXPECT_EQ(quor.caption(), "Quor - c:\\devices");
  // The restored file is previewed, then the folder's first one.
  ASSERT_TRUE(quor.waitForStartup());

  // A click on the FIFO's row of the file list: nothing is previewed; a click on the text
  // file's row shows its text, so the window went on answering.
  quor.click(340, 64);
  QThread::msleep(800);  // time for a preview that should not come
  const QImage onFifo = quor.screenshot();
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    onFifo.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/fifo_selected.png");
  EXPECT_EQ(e2e::previewTextPixels(onFifo), 0);
  quor.click(340, 52);
  EXPECT_TRUE(e2e::waitUntil([&] { return e2e::previewTextPixels(quor.screenshot()) > 20; }));

  // The window still answers: Ctrl+X asks, Return ends the program, which saves the FIFO as
  // the selected file.
  ASSERT_TRUE(e2e::endConfirmed(quor)) << quor.output().toStdString();
  const QByteArray settings = e2e::readFile(home + "/imvsys.ini");
  EXPECT_TRUE(settings.contains("LastFilter=14\r\n")) << settings.constData();
}
