// The real program's full-screen viewer by mouse and keys: its popup menu opens once per
// right-button release, the keys work after it, a key tapped steps once, and a picture shows
// after a text that failed.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "session.h"

namespace {

using e2e::xdotool;

void writePicture(const QString& path, int w, int h, QColor colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  QDir().mkpath(QFileInfo(path).path());
  img.save(path, "BMP");
}

QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

bool waitUntil(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    if (done()) return true;
    QThread::msleep(100);
  }
  return done();
}

// The program folder of a last run in c:\pics at natural size; starts quor there and opens
// the full-screen viewer on the folder's first picture, red.
bool openFullScreen(e2e::QuorSession& quor, const QTemporaryDir& root) {
  const QString home = root.path() + "/home";
  e2e::writeProgramFolder(home,
                          "LastPath=c:\\pics\r\nLastFilter=0\r\nAutoMode=0\r\nSetAutoH=0\r\n");
  if (!quor.start("c=" + root.path() + "/c") || !quor.waitForCaption("Quor - c:\\pics"))
    return false;
  // The main window shows the picture once the start-up is done; then F8 shows it over the
  // screen.
  if (!waitUntil([&] { return e2e::pixelsOf(quor.screenshot(), qRgb(255, 0, 0)) > 4000; }))
    return false;
  return waitUntil([&] {
    quor.key("F8");
    return waitUntil([] { return screen().pixel(5, 5) == qRgb(255, 0, 0); }, 2000);
  });
}

}  // namespace

// A picture larger than the screen, then a small one, at natural size: 次へ chosen over the
// large picture leaves the pointer over the background, where the release that opened the
// menu must not open it again.
TEST(ViewerPopup, TheMenuOpensOnceWhenItsStepLeavesNoPictureUnderThePointer) {
  QTemporaryDir root;
  writePicture(root.path() + "/c/pics/a.bmp", 3000, 2000, Qt::red);
  writePicture(root.path() + "/c/pics/b.bmp", 200, 150, Qt::green);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(openFullScreen(quor, root)) << quor.output().toStdString();

  // Right button over the picture: the popup; 次へ is its fourth item.
  xdotool({"mousemove", "600", "600", "click", "3"});
  ASSERT_TRUE(waitUntil([] { return screen().pixel(610, 610) != qRgb(255, 0, 0); }));
  xdotool({"key", "Down", "Down", "Down", "Down", "Return"});
  ASSERT_TRUE(waitUntil([] { return screen().pixel(5, 5) == qRgb(0, 255, 0); }));
  // No menu holds the keys: the menu item's own key steps on, past the end to a again, and
  // nothing covers a where the menu stood.
  xdotool({"key", "ctrl+n"});
  EXPECT_TRUE(waitUntil([] {
    const QImage shot = screen();
    return shot.pixel(5, 5) == qRgb(255, 0, 0) && shot.pixel(610, 610) == qRgb(255, 0, 0);
  }));
}

TEST(ViewerKeys, EachTapOfNStepsOnce) {
  QTemporaryDir root;
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  writePicture(root.path() + "/c/pics/a.bmp", 3000, 2000, colours[0]);
  writePicture(root.path() + "/c/pics/b.bmp", 3000, 2000, colours[1]);
  writePicture(root.path() + "/c/pics/c.bmp", 3000, 2000, colours[2]);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(openFullScreen(quor, root)) << quor.output().toStdString();
  // Large pictures keep the window busy. Six taps go round the three pictures twice, each shown in
  // turn; each press arrives with its release, as from a remote session or a tap while the window
  // was busy.
  for (int tap = 1; tap <= 6; ++tap) {
    e2e::xdotool({"key", "--delay", "0", "n"});
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(5, 5) == colours[tap % 3]; }))
        << "tap " << tap;
  }
}

// After a choice in the popup menu the viewer has no focus widget of its own: its keys still
// reach the key table.
TEST(ViewerKeys, KeysStepAfterAChoiceInThePopupMenu) {
  QTemporaryDir root;
  writePicture(root.path() + "/c/pics/a.bmp", 320, 200, Qt::red);
  writePicture(root.path() + "/c/pics/b.bmp", 320, 200, Qt::green);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(openFullScreen(quor, root)) << quor.output().toStdString();
  xdotool({"mousemove", "100", "100", "click", "3"});
  ASSERT_TRUE(waitUntil([] { return screen().pixel(110, 110) != qRgb(255, 0, 0); }));
  xdotool({"key", "Down", "Down", "Down", "Down", "Return"});  // 次へ
  ASSERT_TRUE(waitUntil([] { return screen().pixel(5, 5) == qRgb(0, 255, 0); }));
  xdotool({"key", "n"});
  EXPECT_TRUE(waitUntil([] { return screen().pixel(5, 5) == qRgb(255, 0, 0); }));
}

// A text that could not be loaded leaves the viewer loaded in text mode; the next picture
// is shown in picture mode, not under the text box of the failed text.
TEST(FullScreenAfterAFailedText, ThePictureShowsInPictureMode) {
  QTemporaryDir root;
  QImage red(320, 200, QImage::Format_RGB32);
  red.fill(Qt::red);
  QDir().mkpath(root.path() + "/c/mix");
  red.save(root.path() + "/c/mix/a.bmp", "BMP");
  e2e::writeFile(root.path() + "/c/mix/b.txt", "gone soon\r\n");
  const QString home = root.path() + "/home";
  e2e::writeProgramFolder(home, "LastPath=c:\\mix\r\nLastFilter=6\r\nAutoMode=0\r\nSetAutoH=0\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\mix"));
  const auto redShown = [&] { return e2e::pixelsOf(quor.screenshot(), qRgb(255, 0, 0)) > 4000; };
  // The text shows through the text filter; it is removed before F8 reads it.
  ASSERT_TRUE(
      waitUntil([&] { return e2e::pixelsOf(quor.screenshot(), qRgb(255, 255, 255)) > 20000; }));
  ASSERT_TRUE(QFile::remove(root.path() + "/c/mix/b.txt"));
  quor.key("F8");
  const QString box = e2e::waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  xdotool({"windowfocus", "--sync", box});
  xdotool({"key", "Return"});
  ASSERT_TRUE(waitUntil([] {
    return e2e::xdotool({"search", "--onlyvisible", "--name", "^Quor$"}).isEmpty();
  }));

  // The picture filter, chosen in the filter box, shows the picture; F8 shows it over the
  // whole screen.
  quor.click(100, 56);
  quor.key("Home");
  quor.key("Return");
  ASSERT_TRUE(waitUntil(redShown));
  quor.key("F8");
  EXPECT_TRUE(waitUntil([] { return screen().pixel(5, 5) == qRgb(255, 0, 0); }));
}

// At natural size the far end of a picture wider than 32,767 twips (2,184 pixels) comes into
// view by the bottom scroll bar.
TEST(ViewerScrolling, TheFarEndOfAWidePictureIsReached) {
  QTemporaryDir root;
  QImage wide(4000, 300, QImage::Format_RGB32);
  wide.fill(Qt::red);
  for (int y = 0; y < 300; ++y)
    for (int x = 3900; x < 4000; ++x) wide.setPixel(x, y, qRgb(0, 255, 0));
  QDir().mkpath(root.path() + "/c/pics");
  wide.save(root.path() + "/c/pics/a.bmp", "BMP");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(openFullScreen(quor, root)) << quor.output().toStdString();
  // Clicks in the bar's track beside its thumb page on, up to the bar's end.
  const auto farEndShown = [] {
    const QImage shot = screen();
    for (int x = 0; x < 1260; x += 20)
      if (shot.pixel(x, 100) == qRgb(0, 255, 0)) return true;
    return false;
  };
  EXPECT_TRUE(waitUntil(
      [&] {
        xdotool({"mousemove", "1250", "1016", "click", "1"});
        return waitUntil(farEndShown, 500);
      },
      15000));
}
