// The real program's file, print and option dialogs over drive paths, in Japanese, driven by
// real keys: typed drive paths are taken, the dialogs start in the current folder, a path
// outside the drives is refused in words that fit, and a drive that is not ready is handled by
// the dialog's own fallback.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

using namespace e2e;

// A program folder as a previous run left it: c:\docs under the all-files filter.
class DriveDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(c("docs/a.txt"), "alpha bytes");
    writeFile(c("docs/sub/deep.txt"), "deep");
    QDir().mkpath(root_.path() + "/d");
    QDir().mkpath(root_.path() + "/outside");
    QDir().mkpath(root_.path() + "/user/Documents");
    writeProgramFolder(
        root_.path() + "/home",
        "LastPath=c:\\docs\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
        "Height=8400\r\nLastFileList=0\r\nLastFilter=14\r\n");
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", (root_.path() + "/user").toLocal8Bit());
  }
  void TearDown() override { qputenv("HOME", savedHome_); }
  // Starts on c:\docs with d: beside it and e:, whose folder is missing (not ready).
  void start() {
    ASSERT_TRUE(quor_.start("c=" + root_.path() + "/c;d=" + root_.path() + "/d;e=" + root_.path() +
                            "/missing"))
        << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\docs")) << quor_.caption().toStdString();
    ASSERT_TRUE(quor_.waitForStartup());
  }
  QString c(const QString& relative) const { return root_.path() + "/c/" + relative; }
  // Saves a picture of a window to look at, where QUOR_E2E_SHOTS names a folder.
  void shot(const QString& name, const QString& window) {
    if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
      grab(window).save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name + ".png");
  }
  // The copy dialog, opened by Ctrl+C on the selected file (a.txt).
  QString openCopyDialog() {
    quor_.key("ctrl+c");
    return waitForCaption(QStringLiteral("コピー作成"));
  }
  // Whether some line of what the program shows holds every one of the texts.
  bool shownLineHolds(const QStringList& parts) {
    return waitUntil([&] {
      for (const QString& line : quor_.texts()) {
        bool all = true;
        for (const QString& p : parts) all = all && line.contains(p);
        if (all) return true;
      }
      return false;
    });
  }

  QTemporaryDir root_;
  QByteArray savedHome_;
  QuorSession quor_{root_};
};

}  // namespace

TEST_F(DriveDialogs, CopyDialogTakesDrivePathsStartsInTheCurrentFolderAndRefusesTheOutside) {
  start();
  // The dialog lists the current folder, its sizes and dates written the Japanese way.
  QString dialog = openCopyDialog();
  ASSERT_FALSE(dialog.isEmpty());
  EXPECT_TRUE(shownLineHolds({"cells\ta.txt\t11 バイト\t", "/"}))
      << quor_.texts().join('\n').toStdString();
  EXPECT_TRUE(shownLineHolds({"cells\tsub\t\tフォルダー\t"}))
      << quor_.texts().join('\n').toStdString();
  shot("copy_dialog", dialog);
  // A typed drive path is where the copy goes, with no message.
  typeIn(dialog, "c:\\docs\\sub\\copy.txt");
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(waitUntil([&] { return readFile(c("docs/sub/copy.txt")) == "alpha bytes"; }))
      << quor_.texts().join('\n').toStdString();
  ASSERT_TRUE(waitForNoWindow(QStringLiteral("コピー作成")));
  EXPECT_FALSE(quor_.texts().contains(QStringLiteral("window\tQuor")));

  // A bare name lands in the current folder.
  dialog = openCopyDialog();
  ASSERT_FALSE(dialog.isEmpty());
  typeIn(dialog, "bare.txt");
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(waitUntil([&] { return readFile(c("docs/bare.txt")) == "alpha bytes"; }));

  // A host folder outside every drive is refused in the words of saving; the dialog stays
  // open, and only a real cancel says it was cancelled.
  dialog = openCopyDialog();
  ASSERT_FALSE(dialog.isEmpty());
  typeIn(dialog, root_.path() + "/outside/x.txt");
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(
      quor_.waitForText(QStringLiteral("このフォルダはドライブの外にあるため保存できません。")))
      << quor_.texts().join('\n').toStdString();
  const QStringList shown = quor_.texts();
  EXPECT_FALSE(shown.contains(QStringLiteral("label\tキャンセルしました")));
  EXPECT_EQ(shown.count(QStringLiteral("window\tコピー作成")), 2);  // the dialog and the refusal
  xdotool({"key", "Return"});
  ASSERT_TRUE(
      waitUntil([&] { return quor_.texts().count(QStringLiteral("window\tコピー作成")) == 1; }));
  // A drive that is not ready is refused too, with the reason.
  keysIn(dialog, {"ctrl+a"});
  typeIn(dialog, "e:\\x.txt");
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(waitUntil([&] {
    return quor_.texts().count(QStringLiteral("window\tコピー作成")) == 2 &&
           !quor_.waitForTextStarting(QStringLiteral("e:\\x.txt\\n"), 100).isEmpty();
  })) << quor_.texts().join('\n').toStdString();
  xdotool({"key", "Return"});
  ASSERT_TRUE(
      waitUntil([&] { return quor_.texts().count(QStringLiteral("window\tコピー作成")) == 1; }));
  keysIn(dialog, {"Escape"});
  EXPECT_TRUE(quor_.waitForText(QStringLiteral("キャンセルしました")));
  EXPECT_FALSE(QFileInfo::exists(root_.path() + "/outside/x.txt"));
}

TEST_F(DriveDialogs, PrintDialogReadsJapanese) {
  start();
  quor_.key("ctrl+p");
  const QString print = waitForWindow("^(Print|印刷)$");
  ASSERT_FALSE(print.isEmpty());
  keysIn(print, {"alt+o"});  // オプション(&O) >>: the page range
  EXPECT_TRUE(quor_.waitForText(QStringLiteral("ページ指定")))
      << quor_.texts().join('\n').toStdString();
  EXPECT_FALSE(quor_.texts().contains(QStringLiteral("button\tPages")));
  shot("print_dialog", print);
  keysIn(print, {"Escape"});
  EXPECT_TRUE(waitForNoWindow(QStringLiteral("(Print|印刷)")));
}

// Where the options dialog's drive list is, in its client pixels (design twips / 15).
constexpr int kDriveListX = 358, kDriveListY = 54;

TEST_F(DriveDialogs, OptionsDriveListFallsBackToItsSecondEntryForADriveThatIsNotReady) {
  writeFile(root_.path() + "/config/Quor/registry.ini", "[Quor\\SusiePlugin]\nPath=c:\\docs\n");
  start();
  quor_.key("ctrl+o");
  const QString dialog = waitForCaption("Quor-Option");
  ASSERT_FALSE(dialog.isEmpty());
  clickIn(dialog, 40, 12);  // the first tab holds the plug-in folder
  ASSERT_TRUE(quor_.waitForText(QStringLiteral("c:\\docs")));
  // The list's popup: the third drive, e:, is not ready.
  clickIn(dialog, kDriveListX, kDriveListY);
  ASSERT_TRUE(waitUntil([&] {
    return quor_.texts().contains(QStringLiteral("popup\tQComboBoxPrivateContainer"));
  })) << quor_.texts().join('\n').toStdString();
  xdotool({"key", "Down"});
  xdotool({"key", "Down"});
  xdotool({"key", "Return"});
  // The folder list goes to the second drive, which the drive list shows.
  EXPECT_TRUE(quor_.waitForText(QStringLiteral("d:\\"))) << quor_.texts().join('\n').toStdString();
  EXPECT_FALSE(quor_.waitForTextStarting(QStringLiteral("d:"), 100).isEmpty());
  shot("options_drive_fallback", dialog);
  keysIn(dialog, {"Escape"});
  EXPECT_TRUE(waitForNoWindow("Quor-Option"));
}
