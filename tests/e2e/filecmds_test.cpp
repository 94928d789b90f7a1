// The real program: the file and folder commands, the information boxes and printing, driven
// by keys as a user gives them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

using e2e::readFile;
using e2e::waitForWindow;
using e2e::writeFile;
using e2e::xdotool;

using e2e::syncProgram;

bool waitUntilGone(const QString& caption) {
  return e2e::waitUntil([&] {
    return xdotool({"search", "--onlyvisible", "--name", caption}).isEmpty();
  });
}

// Keys and text typed into a window (a dialog takes them where its focus is).
void keysTo(const QString& window, const QStringList& keys) {
  xdotool({"windowfocus", "--sync", window});
  for (const QString& k : keys) {
    xdotool({"key", k});
    syncProgram();
  }
}

void typeInto(const QString& window, const QString& text) {
  xdotool({"windowfocus", "--sync", window});
  xdotool({"type", "--delay", "30", text});
  syncProgram();
}

// Answers the next box captioned `caption` with keys, and waits until that box has gone (the
// next may have the same caption); false when it did not come or stayed.
bool answer(const QString& caption, const QStringList& keys) {
  const QString box = waitForWindow("^" + caption + "$");
  if (box.isEmpty()) return false;
  keysTo(box, keys);
  return e2e::waitUntil([&] {
    return !xdotool({"search", "--onlyvisible", "--name", "^" + caption + "$"})
                .split(u'\n')
                .contains(box);
  });
}

bool waitFor(const std::function<bool()>& ready) { return e2e::waitUntil(ready); }

// A program folder as a previous run left it: c:\docs under the all-files filter.
class FileCommandsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(c("docs/a.txt"), "alpha bytes");
    writeFile(c("docs/b.txt"), "beta bytes");
    writeFile(c("docs/.hidden.txt"), "hidden");
    QDir().mkpath(root_.path() + "/d");
    QDir().mkpath(root_.path() + "/user/Documents");
    writeFile(root_.path() + "/home/imvsys.ini",
              "LastPath=c:\\docs\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
              "Height=8400\r\nLastFileList=0\r\nLastFilter=14\r\n");
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", (root_.path() + "/user").toLocal8Bit());
    ASSERT_TRUE(quor_.start("c=" + root_.path() + "/c;d=" + root_.path() + "/d"))
        << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\docs")) << quor_.caption().toStdString();
    ASSERT_TRUE(quor_.waitForStartup());  // the start-up refresh selects the first file
  }
  // The tests after this one see the user's own home folder again.
  void TearDown() override { qputenv("HOME", savedHome_); }
  // Opens a menu and moves through it by keys (Alt+letter, arrows, Return).
  void menu(const QStringList& keys) { keysTo(quor_.windowId(), keys); }
  QString c(const QString& relative) const { return root_.path() + "/c/" + relative; }
  QString d(const QString& relative) const { return root_.path() + "/d/" + relative; }
  // Saves a picture of a window (the main window unless told), to look at.
  void shot(const QString& name, const QString& window = QString()) {
    const QImage image =
        window.isEmpty()
            ? quor_.screenshot()
            : QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    image.save(root_.path() + "/" + name + ".png");
    if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
      image.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name + ".png");
  }
  QTemporaryDir root_;
  QByteArray savedHome_;
  e2e::QuorSession quor_{root_};
};

}  // namespace

TEST_F(FileCommandsEndToEnd, CopyAsksBeforeReplacingAndDeleteSelectsTheFirstFile) {
  // Ctrl+C on the first file (a.txt), saved under a new name.
  quor_.key("ctrl+c");
  QString dialog = waitForWindow(QStringLiteral("^コピー作成$"));
  ASSERT_FALSE(dialog.isEmpty());
  typeInto(dialog, d("copy.txt"));
  keysTo(dialog, {"Return"});
  ASSERT_TRUE(waitFor([&] { return readFile(d("copy.txt")) == "alpha bytes"; }));

  // Onto an existing file: asked first; the default answer keeps the file.
  quor_.key("ctrl+c");
  dialog = waitForWindow(QStringLiteral("^コピー作成$"));
  ASSERT_FALSE(dialog.isEmpty());
  typeInto(dialog, c("docs/b.txt"));
  keysTo(dialog, {"Return"});
  ASSERT_TRUE(answer("Quor", {"Return"}));  // "…はすでに存在します。置き換えますか？" No
  ASSERT_TRUE(answer("Quor", {"Return"}));  // "キャンセルしました"
  EXPECT_EQ(readFile(c("docs/b.txt")), "beta bytes");

  // Ctrl+D with Yes removes the file and selects the first one: a second Ctrl+D removes it.
  quor_.key("ctrl+d");
  ASSERT_TRUE(answer("Quor", {"Return"}));  // the question: Yes
  ASSERT_TRUE(answer("Quor", {"Return"}));  // "…を削除しました"
  EXPECT_FALSE(QFileInfo::exists(c("docs/a.txt")));
  shot("after_delete");
  quor_.key("ctrl+d");
  ASSERT_TRUE(answer("Quor", {"Return"}));
  ASSERT_TRUE(answer("Quor", {"Return"}));
  EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(c("docs/b.txt")); }));
}

TEST_F(FileCommandsEndToEnd, NewFolderFolderCopyAndFolderDelete) {
  writeFile(c("docs/sub/deep.txt"), "deep");
  // 現在のフォルダに新しいフォルダを作成(&N)
  menu({"alt+p", "Down", "Down", "Down", "Return"});
  QString input = waitForWindow(QStringLiteral("^フォルダの作成$"));
  ASSERT_FALSE(input.isEmpty());
  typeInto(input, "abc");
  keysTo(input, {"Return"});
  EXPECT_TRUE(waitFor([&] { return QFileInfo(c("docs/abc")).isDir(); }));

  // 現在のフォルダをコピー(&C) to a destination two levels of which are missing.
  menu({"alt+p", "Down", "Down", "Down", "Down", "Return"});
  input = waitForWindow("^Quor$");
  ASSERT_FALSE(input.isEmpty());
  keysTo(input, {"ctrl+a"});
  typeInto(input, "d:\\X\\Y");
  keysTo(input, {"Return"});
  ASSERT_TRUE(answer("Quor", {"Return"}));  // d:\X は存在しません作成しますか？ Yes
  ASSERT_TRUE(answer("Quor", {"Return"}));  // d:\X\Y … Yes
  ASSERT_TRUE(answer("Quor", {"Return"}));  // overwrite: Yes
  EXPECT_TRUE(waitFor([&] { return readFile(d("X/Y/sub/deep.txt")) == "deep"; }));
  EXPECT_EQ(readFile(d("X/Y/a.txt")), "alpha bytes");
  EXPECT_TRUE(QFileInfo(d("X/Y/abc")).isDir());

  // 現在のフォルダを削除: the question names the folder and defaults to No.
  const QStringList deleteFolder = {"alt+p", "Down", "Down", "Down", "Down", "Down", "Return"};
  menu(deleteFolder);
  ASSERT_TRUE(answer("Quor", {"Return"}));
  EXPECT_TRUE(QFileInfo::exists(c("docs/a.txt")));
  menu(deleteFolder);
  const QString box = waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  shot("folder_delete_question", box);
  keysTo(box, {"shift+Tab", "space"});  // onto はい
  EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(c("docs")); }));
  EXPECT_EQ(readFile(d("X/Y/a.txt")), "alpha bytes");
}

TEST_F(FileCommandsEndToEnd, FileListsInformationBoxesAndATextPrint) {
  // ファイルリスト作成 → 現在のフォルダのすべてのファイルで作成, then →
  // 現在のファイルリストから作成.
  const auto saveAs = [&](const QString& path) {
    const QString save = waitForWindow("^(Save As|名前を付けて保存)$");
    ASSERT_FALSE(save.isEmpty());
    typeInto(save, path);
    keysTo(save, {"Return"});
  };
  menu({"alt+f", "Down", "Down", "Down", "Right", "Return"});
  saveAs(d("all.m3u"));
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(d("all.m3u")); }));
  menu({"alt+f", "Down", "Down", "Down", "Right", "Down", "Return"});
  saveAs(d("shown.txt"));
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(d("shown.txt")); }));
  EXPECT_EQ(readFile(d("all.m3u")),
            "c:\\docs\\.hidden.txt\r\nc:\\docs\\a.txt\r\nc:\\docs\\b.txt\r\n");
  EXPECT_EQ(readFile(d("shown.txt")), "c:\\docs\\a.txt\r\nc:\\docs\\b.txt\r\n");

  // ファイル情報, フォルダ情報, ドライブ情報 each show their box.
  menu({"alt+f", "Down", "Down", "Return"});
  QString box = waitForWindow(QStringLiteral("^ファイル情報$"));
  ASSERT_FALSE(box.isEmpty());
  shot("file_info", box);
  keysTo(box, {"Return"});
  menu({"alt+p", "Return"});
  box = waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  shot("folder_info", box);
  keysTo(box, {"Return"});
  ASSERT_TRUE(waitUntilGone("^Quor$"));
  menu({"alt+p", "Down", "Return"});
  box = waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  keysTo(box, {"Return"});

  // A right click on the text preview offers "Save": the text goes to a file as it shows.
  quor_.click(300, 400);
  xdotool({"mousemove", "--window", quor_.windowId(), "300", "400", "click", "3"});
  ASSERT_TRUE(e2e::waitUntil([&] { return quor_.texts().contains("popup\tQMenu"); }));
  xdotool({"key", "Down"});
  xdotool({"key", "Return"});
  const QString save = waitForWindow("^RTF Menu Save txt file$");
  ASSERT_FALSE(save.isEmpty());
  typeInto(save, d("saved.txt"));
  keysTo(save, {"Return"});
  EXPECT_TRUE(waitFor([&] { return readFile(d("saved.txt")) == "alpha bytes"; }));

  // F9 asks before opening the file with its program; Esc answers No.
  quor_.key("F9");
  box = waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  keysTo(box, {"Escape"});
  EXPECT_TRUE(waitUntilGone("^Quor$"));

  // 印刷: with no printer installed the dialog offers a PDF file.
  quor_.key("ctrl+p");
  // The print dialog has its own title, not the one the save dialog before it had.
  const QString print = waitForWindow("^(Print|印刷)$");
  ASSERT_FALSE(print.isEmpty());
  keysTo(print, {"Return"});
  const QString pdf = root_.path() + "/user/Documents/Quor.pdf";
  ASSERT_TRUE(waitFor([&] { return readFile(pdf).trimmed().endsWith("%%EOF"); }));
  EXPECT_EQ(readFile(pdf).count("/Type /Page\n"), 1);
}
