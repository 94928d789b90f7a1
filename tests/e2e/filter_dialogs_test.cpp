// The real program's filter dialogs, driven by real keys and clicks; the filter file written
// at exit is the proof.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "dialog_driving.h"

namespace {

using namespace e2e;

const QString kRegistration = QStringLiteral("ファイルフィルター新規登録ﾀﾞｲｱﾛｸﾞ");
const QString kOrganiser = QStringLiteral("追加フィルターの整理");

class FilterDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = root_.path();
    writeFile(root + "/c/pics/a.jpg", "x");
    writeProgramFolder(root + "/home", "LastPath=c:\\pics\r\nLastFilter=14\r\n");
    writeFile(root + "/home/Viv011.vaf",
              "\"One\",\"*.a\",1,\"Two\",\"*.b\",2,\"Three\",\"*.c\",1,");
  }
  bool start() { return startSettled(quor_, root_.path()); }
  // Drags a file from a window of its own onto a point of `target` with real pointer events.
  bool dropFile(const QString& hostPath, const QString& target, int x, int y) {
    writeFile(hostPath, "x");
    QProcess source;
    source.start(QStringLiteral(QUOR_DRAGSOURCE), {hostPath});
    const QString window = waitForWindow("^dragsource$");
    if (window.isEmpty()) return false;
    xdotool({"mousemove", "--window", window, "60", "40"});
    xdotool({"mousedown", "1"});
    // The pointer moves in steps as a hand does, so that each side of the drag sees it.
    for (int step = 1; step <= 5; ++step) {
      xdotool({"mousemove", "--window", target, QString::number(x - 50 + 10 * step),
               QString::number(y)});
      QThread::msleep(150);
    }
    syncProgram();
    xdotool({"mouseup", "1"});
    syncProgram();
    source.kill();
    source.waitForFinished(3000);
    return true;
  }
  QByteArray filterFile() const { return readFile(root_.path() + "/home/Viv011.vaf"); }

  QTemporaryDir root_;
  QuorSession quor_{root_};
};

}  // namespace

TEST_F(FilterDialogs, RegisteredFilterIsStoredInThreeCasesAndTheOrganiserDeletesOne) {
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  quor_.key("ctrl+a");
  QString dialog = waitForCaption(kRegistration);
  ASSERT_FALSE(dialog.isEmpty());
  clickIn(dialog, 140, 16);  // the name
  typeIn(dialog, "Photos");
  clickIn(dialog, 168, 66);  // the pattern
  typeIn(dialog, "*.jpg");
  clickIn(dialog, 178, 94);  // 追加
  // A file dragged from a file manager onto the drop area proposes its extension.
  ASSERT_TRUE(dropFile(root_.path() + "/c/pics.old/IMAGE.Png", dialog, 216, 197));
  clickIn(dialog, 178, 94);  // 追加
  // A pattern added by mistake is taken out again (list rows are 13 pixels high).
  clickIn(dialog, 168, 66);
  keysIn(dialog, {"End", "shift+Home", "BackSpace"});
  typeIn(dialog, "*.tmp");
  clickIn(dialog, 178, 94);  // 追加
  clickIn(dialog, 60, 89);   // "*.tmp", the third
  clickIn(dialog, 226, 94);  // 削除
  clickIn(dialog, 358, 70);  // the reading mode: up to ピクチャー
  keysIn(dialog, {"Up", "Return"});
  keysIn(dialog, {"Return"});  // OK
  ASSERT_TRUE(waitForNoWindow(kRegistration));
  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  EXPECT_TRUE(
      filterFile().startsWith("\"One\",\"*.a\",1,\"Two\",\"*.b\",2,\"Three\",\"*.c\",1,"
                              "\"Photos\",\"*.JPG;*.jpg;*.jpg;*.PNG;*.png;*.png\",0,,,,"))
      << filterFile().left(120).toStdString();

  // The organiser: deleting all and cancelling keeps them; then the second of the four goes
  // and the rest are written back as texts.
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  quor_.key("ctrl+f");
  dialog = waitForCaption(kOrganiser);
  ASSERT_FALSE(dialog.isEmpty());
  clickIn(dialog, 365, 156);  // オールデリート
  clickIn(dialog, 365, 211);  // キャンセル
  ASSERT_TRUE(waitForNoWindow(kOrganiser));
  quor_.key("ctrl+f");
  dialog = waitForCaption(kOrganiser);
  ASSERT_FALSE(dialog.isEmpty());
  clickIn(dialog, 60, 24);    // "Two"
  clickIn(dialog, 270, 156);  // 削除
  clickIn(dialog, 270, 211);  // OK
  ASSERT_TRUE(waitForNoWindow(kOrganiser));
  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  QByteArray expected =
      "\"One\",\"*.a\",\"1\",\"Three\",\"*.c\",\"1\","
      "\"Photos\",\"*.JPG;*.jpg;*.jpg;*.PNG;*.png;*.png\",\"0\",";
  for (int i = 9; i < 3000; ++i) expected += "\"\",";
  EXPECT_EQ(filterFile(), expected);
}
