// The real program's main window as the user first sees it and after resizes: every control
// whole and in its place, with and without a window manager's frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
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
  e2e::writeProgramFolder(
      home,
      "LastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=0\r\nLastFilter=" +
          QByteArray::number(filter) + "\r\n");
}

// Starts quor on the prepared drive; true once it shows c:\\pics.
bool startInPictures(e2e::QuorSession& quor, const QTemporaryDir& root) {
  return quor.start("c=" + root.path() + "/c") && quor.waitForCaption("Quor - c:\\pics");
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

// Rows of the horizontal scroll bar under the picture in the window's column `x`: the
// lowest band of the bar's light groove above the status bar.
int scrollBarRows(const QImage& shot, int x) {
  int rows = 0, best = 0;
  for (int y = shot.height() / 2; y < shot.height(); ++y) {
    const QRgb p = shot.pixel(x, y);
    const bool groove = qRed(p) >= 235 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
    rows = groove ? rows + 1 : 0;
    best = std::max(best, rows);
  }
  return best;
}

// The size label's caption as drawn: the left and right ends of its dark pixels in the band
// just above the yellow information label; {-1, -1} when there is no such label.
std::pair<int, int> sizeCaptionEnds(const QImage& shot) {
  int top = -1, left = -1;
  for (int y = 0; y < shot.height() && top < 0; ++y)
    for (int x = shot.width() / 3; x < shot.width(); ++x)
      if (shot.pixel(x, y) == qRgb(255, 255, 0)) {
        top = y;
        left = x;
        break;
      }
  if (top < 0) return {-1, -1};
  int first = -1, last = -1;
  for (int y = std::max(0, top - 12); y < top; ++y)
    for (int x = left; x < std::min(shot.width(), left + 200); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) {
        first = first < 0 ? x : std::min(first, x);
        last = std::max(last, x);
      }
    }
  return {first, last};
}

// A window manager on the test's screen for as long as the object lives.
class WindowManager {
 public:
  WindowManager() {
    process_.start(QStringLiteral("openbox"), {});
    process_.waitForStarted(5000);
    // Openbox owns the screen once it answers for its desktops.
    for (int i = 0; i < 100 && e2e::xdotool({"get_num_desktops"}).isEmpty(); ++i)
      QThread::msleep(50);
  }
  ~WindowManager() {
    process_.terminate();
    process_.waitForFinished(5000);
  }

 private:
  QProcess process_;
};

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

// The frame's title bar is outside the window's inside: counting it in would push the
// preview's bottom scroll bar under the status bar.
TEST(WindowLayout, UnderAWindowManagerThePreviewsScrollBarIsWholeAboveTheStatusBar) {
  WindowManager openbox;
  QTemporaryDir root;
  prepare(root.path(), 0);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startInPictures(quor, root)) << quor.output().toStdString();
  // The picture wider than the pane shows once its file is chosen.
  ASSERT_TRUE(
      e2e::waitUntil([&] { return pixelsOf(quor.screenshot(), qRgb(0, 0, 255), 12) > 4000; }));
  // The user's resize lays the window out once its frame is known.
  e2e::xdotool({"windowsize", quor.windowId(), "700", "560"});
  // The bar is 15 pixels high at 96 dots per inch; its border lines are darker.
  e2e::waitUntil([&] {
    const QImage shot = quor.screenshot();
    return shot.width() == 700 && scrollBarRows(shot, 100) >= 12;
  });
  EXPECT_GE(scrollBarRows(quor.screenshot(), 100), 12);
}

// The size label shows its caption whole, at the font's own width, in front of the
// information label it rests on.
TEST(WindowLayout, TheSizeLabelShowsTheSizeWholeAtTheFontsOwnWidth) {
  QTemporaryDir root;
  prepare(root.path(), 0);
  QImage second(1000, 700, QImage::Format_RGB888);  // 2,100,054 bytes as a bitmap
  second.fill(Qt::green);
  second.save(root.path() + "/c/pics/b.bmp", "BMP");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\pics"));
  // The user picks the second file of the list, a.jpg then b.bmp; the start-up's own
  // selection of the first file may come after a pick, so the pick is made again until the
  // size of the second shows.
  const int listX = quor.screenshot().width() / 2 + 40;
  const int expected = QFontMetrics(QApplication::font()).horizontalAdvance("2MB");
  QElapsedTimer timer;
  timer.start();
  std::pair<int, int> ends;
  do {
    quor.click(listX, 52);
    quor.key("End");
    ends = sizeCaptionEnds(quor.screenshot());
    if (ends.first >= 0 && std::abs(ends.second - ends.first + 1 - expected) <= 2) break;
  } while (timer.elapsed() < 8000);
  EXPECT_NEAR(ends.second - ends.first + 1, expected, 2);
}

// The minimum window sits at the bottom-left corner whole: the frame a window manager puts
// around it after it shows is counted in once it is known.
TEST(WindowLayout, UnderAWindowManagerTheMinimumWindowSitsWholeOnTheScreen) {
  WindowManager openbox;
  QTemporaryDir root;
  prepare(root.path(), 0);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startInPictures(quor, root)) << quor.output().toStdString();
  quor.key("alt+v");
  quor.key("m");
  const QString mini = e2e::waitForWindow("^ミニマムウィンドウ");
  ASSERT_FALSE(mini.isEmpty());
  // The frame's bottom edge on the screen (1,024 pixels high).
  const auto frameBottom = [&] { return e2e::frameGeometry(mini).bottom() + 1; };
  e2e::waitUntil([&] { return frameBottom() == 1024; });
  EXPECT_EQ(frameBottom(), 1024);
}

// A splitter bar restored far down makes the window grow to hold the file list. Grown before
// it is shown, the window keeps the place it was given: growing it just after it showed
// raced the window manager's framing and could leave the title bar above the screen.
TEST(WindowLayout, UnderAWindowManagerATallRestoredWindowKeepsItsTitleBarOnTheScreen) {
  WindowManager openbox;
  QTemporaryDir root;
  prepare(root.path(), 0);
  writeFile(root.path() + "/home/imvsys.ini",
            "Bar=29999999999\r\nLastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=0\r\nTop=0\r\n"
            "LastFilter=0\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startInPictures(quor, root)) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForStartup());
  const QString id = quor.windowId();
  // Tall: the list reaches down to the bar near the screen's foot.
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::frameGeometry(id).bottom() > 900; }))
      << e2e::frameGeometry(id).bottom();
  EXPECT_EQ(e2e::frameGeometry(id).top(), 0);
}
