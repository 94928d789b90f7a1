// The real program's main window as the user first sees it and after resizes: every control
// whole and in its place, with and without a window manager's frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

using e2e::pixelsOf;
using e2e::readFile;
using e2e::writeFile;

constexpr QRgb kSplitter = qRgb(64, 64, 64);
constexpr QRgb kFormGrey = qRgb(192, 192, 192);

void writePicture(const QString& path, int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QDir().mkpath(QFileInfo(path).path());
  image.save(path, "JPG");
}

// A program folder whose last run left c:\pics in a normal window through `filter`.
void prepare(const QString& root, int filter) {
  writePicture(root + "/c/pics/a.jpg", 2000, 1500, Qt::blue);
  const QString home = root + "/home";
  writeFile(home + "/pd1/ti.tex", readFile(QStringLiteral(QUOR_ASSETS "/pd1/ti.tex")));
  writeFile(home + "/imvsys.ini",
            "LastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
            "Height=8400\r\nLastFileList=0\r\nLastFilter=" +
                QByteArray::number(filter) + "\r\n");
}

// The most pixels of `colour` in one row of the picture.
int widestRow(const QImage& shot, QRgb colour) {
  int widest = 0;
  for (int y = 0; y < shot.height(); ++y) {
    int n = 0;
    for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == colour;
    widest = std::max(widest, n);
  }
  return widest;
}

// The first picture of the window that shows it painted (its grey surface), taken as soon
// as the window exists.
QImage firstPaintedPicture(e2e::QuorSession& quor) {
  QElapsedTimer timer;
  timer.start();
  QImage shot;
  while (timer.elapsed() < 20000) {
    // The window found first can be replaced while the program starts: look it up each time.
    if (quor.waitForMainWindow(30000, 20) < 0) break;
    shot = quor.screenshot();
    if (pixelsOf(shot, kFormGrey) > 2000) return shot;
    QThread::msleep(20);
  }
  return shot;
}

}  // namespace

// A restored filter that lists no file leaves nothing that lays the window out again: the
// showing of the window itself must.
TEST(WindowLayout, TheFirstFrameShownIsLaidOutWhenTheRestoredFilterListsNoFile) {
  QTemporaryDir root;
  prepare(root.path(), 6);  // text files, none in c:\pics
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.launch("c=" + root.path() + "/c"));
  ASSERT_GE(quor.waitForMainWindow(30000, 20), 0) << quor.output().toStdString();
  const QImage first = firstPaintedPicture(quor);
  // The splitter runs the window's whole width above the preview.
  EXPECT_GT(widestRow(first, kSplitter), first.width() * 9 / 10);
  ASSERT_TRUE(quor.settle());
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\pics"));
  const QImage later = quor.screenshot();
  EXPECT_GT(widestRow(later, kSplitter), later.width() * 9 / 10);
}
