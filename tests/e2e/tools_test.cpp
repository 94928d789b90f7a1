// The real program's tools: the search tool, the extension conversion tool, the mini web
// browser, the file manager commands and the help, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "dialog_driving.h"
#include "session.h"
#include "support/stub_opener.h"

namespace {

using e2e::syncProgram;
using e2e::waitForWindow;
using e2e::writeFile;
using e2e::xdotool;

// Clicks a point of a window (pixels from its top-left corner).
void clickIn(const QString& window, int x, int y) {
  xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
  syncProgram();
}

void keysTo(const QString& window, const QStringList& keys) {
  xdotool({"windowfocus", "--sync", window});
  for (const QString& k : keys) {
    xdotool({"key", k});
    syncProgram();
  }
}

void typeInto(const QString& window, int x, int y, const QString& text) {
  clickIn(window, x, y);
  keysTo(window, {"ctrl+a"});
  xdotool({"type", "--delay", "20", text});
  syncProgram();
}

// The search tool's summary once its walk and sorting are done; "" when none came.
QString searchSummary(const e2e::QuorSession& quor, int ms = e2e::kPatience) {
  return quor.waitForTextStarting(QStringLiteral("検索完了 "), ms);
}
bool searchDone(const e2e::QuorSession& quor) { return !searchSummary(quor).isEmpty(); }

QImage grab(const QString& window, const QString& name) {
  const QImage shot = e2e::QuorSession::grabWindow(window);
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    shot.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name + ".png");
  return shot;
}

using e2e::readFile;

// Points of the search tool at its design size (its layout places the bottom row).
namespace search {
constexpr int kBoth[] = {171, 88}, kSubfolders[] = {167, 113};
constexpr int kByName[] = {267, 53}, kFoldersFirst[] = {265, 72}, kFilesFirst[] = {265, 90};
constexpr int kQuickFind[] = {100, 477}, kApply[] = {40, 502}, kOpen[] = {282, 503};
}  // namespace search

}  // namespace

TEST(EndToEnd, SearchToolFindsSortsOpensAndApplies) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  for (const char* f : {"data/a.txt", "data/B.TXT", "data/.hidden.txt", "data/sub/c.jpg",
                        "data/sub/deep/d.txt", "zz/.x.txt"})
    writeFile(c + "/" + f, "x");
  ASSERT_EQ(symlink("..", QFile::encodeName(c + "/data/sub/loop").constData()), 0);
  testing_support::StubOpener opener(root.path());
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c)) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());

  quor.key("ctrl+s");
  const QString tool = waitForWindow("フォルダ/ファイル検索ﾂｰﾙ");
  ASSERT_FALSE(tool.isEmpty());
  clickIn(tool, search::kBoth[0], search::kBoth[1]);
  clickIn(tool, search::kSubfolders[0], search::kSubfolders[1]);
  // Return anywhere in the window presses the start button; the link cycle ends the walk.
  keysTo(tool, {"Return"});
  const QString firstSummary = searchSummary(quor);
  ASSERT_FALSE(firstSummary.isEmpty()) << quor.texts().join('\n').toStdString();
  grab(tool, "search_by_name");
  // By name the start folder comes first, and the search selects it.
  clickIn(tool, search::kOpen[0], search::kOpen[1]);
  EXPECT_EQ(opener.waitFor(1).value(0), c);

  clickIn(tool, search::kFoldersFirst[0], search::kFoldersFirst[1]);
  ASSERT_TRUE(searchDone(quor));
  grab(tool, "search_folders_first");
  clickIn(tool, search::kOpen[0], search::kOpen[1]);
  EXPECT_TRUE(QFileInfo(opener.waitFor(2).value(1)).isDir())
      << opener.recorded().join(' ').toStdString();

  clickIn(tool, search::kFilesFirst[0], search::kFilesFirst[1]);
  ASSERT_TRUE(searchDone(quor));
  grab(tool, "search_files_first");
  clickIn(tool, search::kOpen[0], search::kOpen[1]);
  const QString firstFile = QUrl(opener.waitFor(3).value(2)).toLocalFile();
  EXPECT_TRUE(QFileInfo(firstFile).isFile()) << opener.recorded().join(' ').toStdString();

  // Quick find in another letter case, then open the file it selected.
  typeInto(tool, search::kQuickFind[0], search::kQuickFind[1], "C:\\DATA\\b");
  grab(tool, "search_quick_find");
  clickIn(tool, search::kOpen[0], search::kOpen[1]);
  EXPECT_EQ(QUrl(opener.waitFor(4).value(3)).toLocalFile(), c + "/data/B.TXT");

  // Applied to the main window, a folder becomes its current folder: F12 opens it.
  typeInto(tool, search::kQuickFind[0], search::kQuickFind[1], "c:\\data\\sub\\<");
  clickIn(tool, search::kApply[0], search::kApply[1]);
  quor.key("F12");
  EXPECT_EQ(opener.waitFor(5).value(4), c + "/data/sub");
  quor.key("F11");
  EXPECT_EQ(opener.waitFor(6).value(5), QDir::homePath());

  // A double click on "data" in the folder list makes it the start folder of the next search.
  xdotool({"mousemove", "--window", tool, "50", "55", "click", "--repeat", "2", "1"});
  syncProgram();
  keysTo(tool, {"Return"});
  // The new walk's summary: c:\data holds fewer entries than c:\.
  ASSERT_TRUE(e2e::waitUntil([&] {
    const QString now = searchSummary(quor, 0);
    return !now.isEmpty() && now != firstSummary;
  })) << quor.texts().join('\n').toStdString();
  grab(tool, "search_in_data");
  // The first entry by name now lies in c:\data (a file whose name begins with "." sorts
  // before the folder's own entry).
  clickIn(tool, search::kByName[0], search::kByName[1]);
  ASSERT_TRUE(searchDone(quor));
  clickIn(tool, search::kOpen[0], search::kOpen[1]);
  EXPECT_TRUE(QUrl(opener.waitFor(7).value(6)).toLocalFile().startsWith(c + "/data/"))
      << opener.recorded().join(' ').toStdString();
}

TEST(EndToEnd, ExtensionToolRenamesWithoutReplacing) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  writeFile(c + "/x.jpeg", "x");
  writeFile(c + "/Y.JPEG", "y");
  writeFile(c + "/a.jpeg", "new");
  writeFile(c + "/a.jpg", "existing");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c)) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());
  quor.key("ctrl+F9");
  const QString tool = waitForWindow("拡張子変換ツール");
  ASSERT_FALSE(tool.isEmpty());
  typeInto(tool, 211, 305, "jpeg");
  typeInto(tool, 211, 325, "jpg");
  grab(tool, "extension_before");
  clickIn(tool, 313, 315);
  // The clash is reported in a message box; Return closes it.
  ASSERT_TRUE(e2e::answerMessage());
  EXPECT_EQ(readFile(c + "/x.jpg"), "x");
  EXPECT_EQ(readFile(c + "/Y.jpg"), "y");
  EXPECT_EQ(readFile(c + "/a.jpg"), "existing");
  EXPECT_EQ(readFile(c + "/a.jpeg"), "new");
  // A new extension that leaves the folder is refused.
  typeInto(tool, 211, 325, "..\\x");
  clickIn(tool, 313, 315);
  ASSERT_TRUE(e2e::answerMessage());
  grab(tool, "extension_after");
  EXPECT_EQ(QDir(c).entryList(QDir::Files, QDir::Name),
            QStringList({"Y.jpg", "a.jpeg", "a.jpg", "x.jpg"}));
  EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

TEST(EndToEnd, MiniWebBrowserShowsATypedAddressAndHelpOpens) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  writeFile(c + "/start.html",
            "<html><head><meta http-equiv=\"refresh\" content=\"0; url=end.html\"></head></html>");
  writeFile(c + "/end.html", "<html><body style=\"background:#ff0000\">end</body></html>");
  testing_support::StubOpener opener(root.path());
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c)) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());

  // 表示 → ミニマムWebブラウザ, by the keyboard.
  keysTo(quor.windowId(), {"alt+v", "Down", "Down", "Down", "Return"});
  const QString web = waitForWindow("ミニマムWebブラウザー");
  ASSERT_FALSE(web.isEmpty());
  typeInto(web, 90, 7, QUrl::fromLocalFile(c + "/start.html").toString());
  keysTo(web, {"Return"});
  // The window is made again with a drawing surface for the web engine: find it anew.
  EXPECT_TRUE(e2e::waitUntil([&] {
    const QImage shot = grab(waitForWindow("ミニマムWebブラウザー"), "mini_web");
    return e2e::pixelsOf(shot, qRgb(255, 0, 0)) >= 500;
  }));

  // ヘルプ → ヘルプ opens the help shipped with the build, whatever the program folder.
  keysTo(quor.windowId(), {"alt+h", "Down", "Return"});
  EXPECT_EQ(QUrl(opener.waitFor(1).value(0)).toLocalFile(),
            QFileInfo(QStringLiteral(QUOR_BINARY)).path() + "/kelvdoc.html");
}
