// The real program: deleting a folder that holds another drive, through the Folder menu,
// answered Yes, deletes nothing and says which drive stopped it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "session.h"

namespace {

using e2e::readFile;
using e2e::waitForWindow;
using e2e::writeFile;
using e2e::xdotool;

void keysTo(const QString& window, const QStringList& keys) {
  xdotool({"windowfocus", "--sync", window});
  for (const QString& k : keys) {
    xdotool({"key", k});
    e2e::syncProgram();
  }
}

// The id of a shown box captioned "Quor" other than `other`, waiting up to `ms`.
QString waitForOtherBox(const QString& other, int ms = e2e::kPatience) {
  QString box;
  e2e::waitUntil(
      [&] {
        const QString found = xdotool({"search", "--onlyvisible", "--name", "^Quor$"});
        for (const QString& id : found.split(u'\n', Qt::SkipEmptyParts))
          if (id != other) box = id;
        return !box.isEmpty();
      },
      ms);
  return box;
}

}  // namespace

TEST(EndToEnd, DeletingAFolderThatHoldsAnotherDriveDeletesNothing) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  writeFile(c + "/mnt/own.txt", "own");
  writeFile(c + "/mnt/dd/photos/p1.txt", "photo");
  writeFile(root.path() + "/home/imvsys.ini",
            "LastPath=c:\\mnt\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
            "Height=8400\r\nLastFileList=0\r\nLastFilter=14\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c + ";d=" + c + "/mnt/dd")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\mnt")) << quor.caption().toStdString();

  // フォルダ → 現在のフォルダを削除, then はい.
  keysTo(quor.windowId(), {"alt+p", "Down", "Down", "Down", "Down", "Down", "Return"});
  const QString question = waitForWindow("^Quor$");
  ASSERT_FALSE(question.isEmpty());
  keysTo(question, {"shift+Tab", "space"});
  const QString refusal = waitForOtherBox(question);
  ASSERT_FALSE(refusal.isEmpty()) << "no word after the question";
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    e2e::QuorSession::grabWindow(refusal).save(qEnvironmentVariable("QUOR_E2E_SHOTS") +
                                               "/folder_delete_refused.png");
  EXPECT_EQ(readFile(c + "/mnt/dd/photos/p1.txt"), "photo");
  EXPECT_EQ(readFile(c + "/mnt/own.txt"), "own");
  keysTo(refusal, {"Return"});
}
