// The real program's full-screen text: drawn in the window's own face at the size chosen in
// the options, not in whatever face an unnamed font falls back to.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// The narrowest and widest rows of dark pixels in the top-left corner of the screen, where
// the full-screen text begins: a sans-serif "I" is one stem from top to bottom, a serif one
// has feet several stems wide.
std::pair<int, int> rowWidthsOfText(const QImage& shot) {
  int narrowest = 1 << 30, widest = 0;
  for (int y = 0; y < 200; ++y) {
    int dark = 0;
    for (int x = 0; x < 200; ++x) dark += qGray(shot.pixel(x, y)) < 100;
    if (dark == 0) continue;
    narrowest = std::min(narrowest, dark);
    widest = std::max(widest, dark);
  }
  return {narrowest, widest};
}

}  // namespace

TEST(FullScreenText, KeepsTheWindowsFaceAndTakesTheChosenSize) {
  QTemporaryDir root;
  e2e::writeFile(root.path() + "/c/texts/a.txt", "I\r\n");
  const QString home = root.path() + "/home";
  e2e::writeProgramFolder(home, "LastPath=c:\\texts\r\nLastFilter=6\r\nStrSize=48\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\texts"));
  // F8 once the start-up has shown the text; the letter is 48 points tall over the screen.
  QElapsedTimer timer;
  timer.start();
  std::pair<int, int> widths{0, 0};
  while (timer.elapsed() < 15000) {
    quor.key("F8");
    const QImage shot = screen();
    widths = rowWidthsOfText(shot);
    // The viewer covers the screen: white where the main window never is.
    const bool covered =
        shot.pixel(2, 600) == qRgb(255, 255, 255) && shot.pixel(1200, 900) == qRgb(255, 255, 255);
    if (covered && widths.second > 0) break;
    QThread::msleep(200);
  }
  ASSERT_GT(widths.second, 0);
  EXPECT_LE(widths.second, widths.first * 2) << widths.first << " " << widths.second;
}
