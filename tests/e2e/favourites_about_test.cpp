// The real program's favourites and About box, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "dialog_driving.h"

namespace {

using namespace e2e;

const QString kFavourites = QStringLiteral("お気に入りパス呼び出し");

class FavouritesAndAbout : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = root_.path();
    writeFile(root + "/c/a/one.txt", "1");
    writeFile(root + "/c/b/two.txt", "2");
    writeProgramFolder(root + "/home", "LastPath=c:\\a\r\nLastFilter=14\r\n");
    // The program's own files are the test's copy, so the About box can lose its picture.
    qputenv("QUOR_ASSETS_DIR", (root + "/home").toLocal8Bit());
  }
  void TearDown() override { qunsetenv("QUOR_ASSETS_DIR"); }
  bool start() { return startSettled(quor_, root_.path()); }
  void typeInPathBox(const QString& text) {
    quor_.click(100, 34);
    quor_.key("End");
    quor_.key("shift+Home");
    typeIn(quor_.windowId(), text);
    quor_.key("Return");
  }

  QTemporaryDir root_;
  QuorSession quor_{root_};
};

}  // namespace

TEST_F(FavouritesAndAbout, FavouritesAreAddedReorderedCalledAndSaved) {
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  quor_.key("F1");
  ASSERT_TRUE(answerMessage());  // Yes
  typeInPathBox("c:\\b");
  ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\b"));
  for (int twice = 0; twice < 2; ++twice) {
    quor_.key("F1");
    ASSERT_TRUE(answerMessage());
  }

  // The list rows are 26 pixels high; the buttons stand in one row below it.
  quor_.key("F2");
  const QString dialog = waitForCaption(kFavourites);
  ASSERT_FALSE(dialog.isEmpty());
  clickIn(dialog, 100, 66);   // the second c:\b
  clickIn(dialog, 327, 236);  // 削除: c:\a is selected after it
  clickIn(dialog, 458, 236);  // ↑ on the first: refused with a message
  ASSERT_TRUE(answerMessage());
  clickIn(dialog, 589, 236);  // ↓
  clickIn(dialog, 65, 236);   // OK: goes to the selected one, now second
  ASSERT_TRUE(waitForNoWindow(kFavourites));
  EXPECT_TRUE(quor_.waitForCaption("Quor - c:\\a"));

  // Called up again and closed with Esc: it goes nowhere.
  quor_.key("F2");
  ASSERT_FALSE(waitForCaption(kFavourites).isEmpty());
  keysIn(waitForCaption(kFavourites), {"Escape"});
  ASSERT_TRUE(waitForNoWindow(kFavourites));
  EXPECT_EQ(quor_.caption(), "Quor - c:\\a");

  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  const QByteArray settings = readFile(root_.path() + "/home/imvsys.ini");
  EXPECT_TRUE(settings.endsWith("DirPath 0=c:\\b\r\nDirPath 1=c:\\a\r\n"))
      << settings.toStdString();
}

TEST_F(FavouritesAndAbout, AboutBoxOpensCentredOverTheMainWindowAndClosesByAClick) {
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  for (bool withPicture : {true, false}) {
    if (!withPicture) QFile::remove(root_.path() + "/home/pd1/ti.tex");
    quor_.key("F6");
    const QString about = waitForCaption("Quor");
    ASSERT_FALSE(about.isEmpty());
    const QString geometry = xdotool({"getwindowgeometry", "--shell", about});
    // 6000 x 3555 twips centred on the 1280 x 1024 screen.
    EXPECT_TRUE(geometry.contains("X=440") && geometry.contains("Y=394")) << geometry.toStdString();
    const QImage shot = grab(about);
    EXPECT_EQ(shot.size(), QSize(400, 237));
    // The picture (a gradient from top to bottom), not a plain box.
    int colours = 0;
    QRgb last = 0;
    for (int y = 0; y < 230; y += 5) colours += std::exchange(last, shot.pixel(300, y)) != last;
    if (withPicture) {
      EXPECT_GT(colours, 10);
    } else {
      EXPECT_LE(colours, 2);
    }
    clickIn(about, 200, 60);
    EXPECT_TRUE(waitForNoWindow("Quor")) << withPicture;
  }
}
