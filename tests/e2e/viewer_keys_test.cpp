// The real program's full-screen viewer: a key tapped, its press and release arriving
// together, steps once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "session.h"

namespace {

void writePicture(const QString& path, QColor colour) {
  QImage img(3000, 2000, QImage::Format_RGB32);  // large: the window is busy showing it
  img.fill(colour);
  QDir().mkpath(QFileInfo(path).path());
  img.save(path, "BMP");
}

QRgb screenPixel() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(5, 5); }

bool waitUntil(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    if (done()) return true;
    QThread::msleep(50);
  }
  return done();
}

}  // namespace

TEST(ViewerKeys, EachTapOfNStepsOnce) {
  QTemporaryDir root;
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  writePicture(root.path() + "/c/pics/a.bmp", colours[0]);
  writePicture(root.path() + "/c/pics/b.bmp", colours[1]);
  writePicture(root.path() + "/c/pics/c.bmp", colours[2]);
  const QString home = root.path() + "/home";
  e2e::writeFile(home + "/pd1/ti.tex", e2e::readFile(QStringLiteral(QUOR_ASSETS "/pd1/ti.tex")));
  e2e::writeFile(home + "/imvsys.ini",
                 "LastPath=c:\\pics\r\nLastFilter=0\r\nAutoMode=0\r\nSetAutoH=0\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\pics"));
  ASSERT_TRUE(waitUntil([&] { return e2e::pixelsOf(quor.screenshot(), colours[0]) > 4000; }));
  ASSERT_TRUE(waitUntil([&] {
    quor.key("F8");
    return waitUntil([] { return screenPixel() == qRgb(255, 0, 0); }, 2000);
  }));
  // Six taps go round the three pictures twice, each shown in turn; each press arrives with
  // its release, as from a remote session or a tap while the window was busy.
  for (int tap = 1; tap <= 6; ++tap) {
    e2e::xdotool({"key", "--delay", "0", "n"});
    EXPECT_TRUE(waitUntil([&] { return screenPixel() == colours[tap % 3]; })) << "tap " << tap;
  }
}
