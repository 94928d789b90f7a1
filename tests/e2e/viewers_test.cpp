// The real program's viewer windows: the full-screen viewer and the minimum window with its
// directory changer, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

using e2e::xdotool;

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kYellow = qRgb(255, 255, 0), kCyan = qRgb(0, 255, 255), kMagenta = qRgb(255, 0, 255),
           kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

void writeQuadrants(const QString& path, int w, int h, QRgb tl, QRgb tr, QRgb bl, QRgb br) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h / 2, QColor(tl));
  p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(tr));
  p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(bl));
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(br));
  p.end();
  QDir().mkpath(QFileInfo(path).path());
  img.save(path, "BMP");
}

// c:\pics: a 320x200 (red first), b 2000x300 (cyan first), c 300x2000 (green first), and a
// text; c:\other: y and z; the program folder restores c:\pics with the given settings.
void prepare(const QString& root, const QByteArray& settings, int filter = 0) {
  const QString pics = root + "/c/pics/";
  writeQuadrants(pics + "a.bmp", 320, 200, kRed, kGreen, kBlue, kYellow);
  writeQuadrants(pics + "b.bmp", 2000, 300, kCyan, kMagenta, kBlack, kRed);
  writeQuadrants(pics + "c.bmp", 300, 2000, kGreen, kBlue, kYellow, kCyan);
  e2e::writeFile(pics + "d.txt", "first text line\r\n");
  e2e::writeFile(pics + "e.txt", QByteArray("second text\r\n").repeated(40));
  writeQuadrants(root + "/c/other/y.bmp", 64, 64, kMagenta, kMagenta, kMagenta, kMagenta);
  writeQuadrants(root + "/c/other/z.bmp", 64, 64, kYellow, kYellow, kYellow, kYellow);
  e2e::writeProgramFolder(
      root + "/home",
      "LastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=0\r\nLastFilter=" +
          QByteArray::number(filter) + "\r\n" + settings);
}

QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

using e2e::syncProgram;
using e2e::waitUntil;

bool screenPixelIs(int x, int y, QRgb colour, int ms = e2e::kPatience) {
  return waitUntil([&] { return screen().pixel(x, y) == colour; }, ms);
}

// Visible windows whose caption matches a pattern ("" for every window).
QStringList windows(const QString& pattern) {
  const QString out = xdotool({"search", "--onlyvisible", "--name", pattern});
  return out.isEmpty() ? QStringList() : out.split(u'\n');
}

QRect geometry(const QString& win) { return e2e::insideGeometry(win); }

// The program's borderless viewer over the whole screen (it has no caption), or "".
QString fullScreenViewer() {
  const QString out = xdotool({"search", "--onlyvisible", "--class", "quor"});
  for (const QString& w : out.split(u'\n', Qt::SkipEmptyParts))
    if (geometry(w) == QRect(0, 0, 1280, 1024)) return w;
  return {};
}

// A message box captioned with the program's name, or "".
QString messageBox() {
  const QStringList found = windows("^Quor$");
  return found.isEmpty() ? QString() : found.first();
}

// Presses and releases keys in a window. The viewers act on a key still held after they
// yield (a release taken in during the yield cancels it), so the keys are held until the
// program has taken the press in, as a hand holds them, but not so long that they repeat.
void keyTo(const QString& win, const QString& keys) {
  xdotool({"windowfocus", "--sync", win});
  xdotool({"keydown", keys});
  syncProgram(e2e::kRepeatDelay * 2 / 3);
  xdotool({"keyup", keys});
  syncProgram();
}

// Opens a popup menu with the right button at a point of the screen, or of a window; whether
// it opened.
bool popUpAt(const e2e::QuorSession& quor, int x, int y, const QString& window = {}) {
  QStringList move = {"mousemove"};
  if (!window.isEmpty()) move << "--window" << window;
  xdotool(move << QString::number(x) << QString::number(y) << "click"
               << "3");
  return waitUntil([&] { return quor.texts().contains("popup\tQMenu"); });
}

void saveShot(const QImage& shot, const char* name) {
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    shot.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name);
}

// Starts quor and waits until the start-up timer has made the folder current again and so
// shown its first file.
bool startOnPictures(e2e::QuorSession& quor, const QTemporaryDir& root) {
  return quor.start("c=" + root.path() + "/c") && quor.waitForStartup();
}

// F8 in the main window; the full-screen viewer it opened, or "".
QString pressF8(const e2e::QuorSession& quor) {
  quor.key("F8");
  waitUntil([] { return !fullScreenViewer().isEmpty(); });
  return fullScreenViewer();
}

}  // namespace

TEST(EndToEnd, FullScreenStretchesStepsWrapsRunsTheSlideshowAndCloses) {
  QTemporaryDir root;
  prepare(root.path(), "AutoMode=1\r\nSetAutoH=0\r\nSlideShowTimer=500\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
  const QString viewer = pressF8(quor);
  ASSERT_FALSE(viewer.isEmpty());
  // Stretched to the whole screen: the quadrants meet in the middle of it.
  EXPECT_TRUE(screenPixelIs(5, 5, kRed));
  const QImage first = screen();
  saveShot(first, "fullscreen_stretch.png");
  EXPECT_EQ(first.pixel(1274, 1018), kYellow);
  EXPECT_EQ(first.pixel(635, 507), kRed);
  EXPECT_EQ(first.pixel(645, 517), kYellow);

  struct Step {
    const char* keys;
    QRgb topLeft;  // a: red, b: cyan, c: green
  } steps[] = {{"n", kCyan}, {"Right", kGreen}, {"n", kRed},        {"Left", kGreen},  {"b", kCyan},
               {"b", kRed},  {"ctrl+n", kCyan}, {"ctrl+n", kGreen}, {"shift+b", kCyan}};
  for (const Step& s : steps) {
    keyTo(viewer, s.keys);
    EXPECT_TRUE(screenPixelIs(5, 5, s.topLeft)) << s.keys;  // Ctrl+N steps once, not twice
  }

  keyTo(viewer, "s");  // the slideshow steps every 500 ms
  EXPECT_TRUE(screenPixelIs(5, 5, kGreen));
  EXPECT_TRUE(screenPixelIs(5, 5, kRed));
  keyTo(viewer, "s");
  const QRgb stopped = screen().pixel(5, 5);
  QThread::msleep(1500);  // three steps of a slideshow that should no longer run
  EXPECT_EQ(screen().pixel(5, 5), stopped);

  // N held down for two seconds: the key repeats; the viewer keeps answering.
  xdotool({"windowfocus", "--sync", viewer});
  xdotool({"keydown", "n"});
  QThread::msleep(2000);  // the holding of the key
  xdotool({"keyup", "n"});
  syncProgram();
  ASSERT_FALSE(fullScreenViewer().isEmpty());

  keyTo(viewer, "x");
  EXPECT_TRUE(waitUntil([] { return fullScreenViewer().isEmpty(); }));

  // Activating the main window closes the viewer: through the window manager where one runs
  // (it keeps a full-screen window above a raised one), else raised, then clicked.
  ASSERT_FALSE(pressF8(quor).isEmpty());
  if (qEnvironmentVariableIsSet("QUOR_E2E_WM")) {
    xdotool({"windowactivate", quor.windowId()});
  } else {
    xdotool({"windowraise", quor.windowId()});
    quor.click(300, 300);
  }
  EXPECT_TRUE(waitUntil([] { return fullScreenViewer().isEmpty(); }));
  EXPECT_EQ(quor.caption(), "Quor - c:\\pics");
}

TEST(EndToEnd, FullScreenKeepRatioAndNaturalSizePlaceTheEdges) {
  {
    QTemporaryDir root;
    prepare(root.path(), "AutoMode=0\r\nSetAutoH=1\r\n");
    e2e::QuorSession quor(root);
    ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
    const QString viewer = pressF8(quor);
    ASSERT_FALSE(viewer.isEmpty());
    keyTo(viewer, "n");  // b: 2000 x 300, wider than the screen in proportion
    ASSERT_TRUE(screenPixelIs(5, 5, kCyan));
    // r = 19200 / 30000: 1280 x 192 pixels from the top-left, the background below.
    QImage shot = screen();
    saveShot(shot, "fullscreen_keep_wide.png");
    EXPECT_EQ(shot.pixel(1274, 186), kRed);
    EXPECT_EQ(shot.pixel(5, 198), kWhite);
    keyTo(viewer, "n");  // c: 300 x 2000, taller: full height, centred sideways
    ASSERT_TRUE(screenPixelIs(600, 5, kGreen)) << quor.texts().join('\n').toStdString();
    shot = screen();
    saveShot(shot, "fullscreen_keep_tall.png");
    // left = 19200 \ 2 - 2304 \ 2 = 8448 twips = 563.2 pixels, width 153.6 pixels.
    EXPECT_EQ(shot.pixel(560, 5), kWhite);
    EXPECT_EQ(shot.pixel(566, 5), kGreen);
    EXPECT_EQ(shot.pixel(713, 1018), kCyan);
    EXPECT_EQ(shot.pixel(720, 5), kWhite);
  }
  {
    QTemporaryDir root;
    prepare(root.path(), "AutoMode=0\r\nSetAutoH=0\r\n");
    e2e::QuorSession quor(root);
    ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
    ASSERT_FALSE(pressF8(quor).isEmpty());
    // a at its natural 320 x 200 at the top-left, both bars along the edges.
    ASSERT_TRUE(screenPixelIs(5, 5, kRed));
    const QImage shot = screen();
    saveShot(shot, "fullscreen_natural.png");
    EXPECT_EQ(shot.pixel(315, 195), kYellow);
    EXPECT_EQ(shot.pixel(330, 100), kWhite);
    EXPECT_NE(shot.pixel(600, 1020), kWhite);  // the horizontal bar
    EXPECT_NE(shot.pixel(1276, 500), kWhite);  // the vertical bar
  }
}

TEST(EndToEnd, FullScreenTextRefusesTheSlideshowAndStepsThroughTexts) {
  QTemporaryDir root;
  prepare(root.path(), "AutoMode=1\r\n", 6);  // the text filter
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
  const QString viewer = pressF8(quor);
  ASSERT_FALSE(viewer.isEmpty());
  auto darkRows = [](const QImage& shot) {
    int rows = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 400; ++x)
        if (qGray(shot.pixel(x, y)) < 100) {
          ++rows;
          break;
        }
    return rows;
  };
  EXPECT_TRUE(waitUntil([&] { return darkRows(screen()) > 3; }));  // the first text's line
  const QImage first = screen();
  saveShot(first, "fullscreen_text.png");
  const int firstRows = darkRows(first);

  keyTo(viewer, "s");
  ASSERT_TRUE(waitUntil([] { return !messageBox().isEmpty(); }));
  const QString box = messageBox();
  const QImage boxShot = QGuiApplication::primaryScreen()->grabWindow(box.toULongLong()).toImage();
  saveShot(boxShot, "slideshow_refused.png");
  keyTo(box, "Return");
  // Gone, and not shown again: the key that asked counts once.
  EXPECT_TRUE(waitUntil([] { return messageBox().isEmpty(); }));
  QThread::msleep(500);  // time for a second box that should not come
  EXPECT_TRUE(messageBox().isEmpty());
  ASSERT_FALSE(fullScreenViewer().isEmpty());  // the viewer stays

  keyTo(fullScreenViewer(), "n");  // the second text: forty lines
  EXPECT_TRUE(waitUntil([&] { return darkRows(screen()) > firstRows * 5; }));
  saveShot(screen(), "fullscreen_text_next.png");
}

TEST(EndToEnd, MinimumWindowMirrorsAndItsChangerMovesTheMainWindow) {
  QTemporaryDir root;
  prepare(root.path(), "MinWindow_on_MainWindow=1\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
  const QString main = quor.windowId();
  quor.key("alt+v");
  quor.key("m");  // 表示 → ミニマムウィンドウ(&M)
  ASSERT_TRUE(waitUntil([] { return !windows("^ミニマムウィンドウ - ").isEmpty(); }));
  const QString mini = windows("^ミニマムウィンドウ - ").first();
  EXPECT_EQ(xdotool({"getwindowname", mini}), "ミニマムウィンドウ - c:\\pics\\a.bmp");
  // The main window hides while the minimum window is open.
  EXPECT_TRUE(waitUntil([] { return windows("^Quor - ").isEmpty(); }));
  // At the bottom left corner of the screen, with its frame (a window manager places it a
  // moment later).
  EXPECT_TRUE(waitUntil([&] {
    const QRect g = e2e::frameGeometry(mini);
    return g.left() == 0 && g.bottom() == 1023;
  })) << e2e::frameGeometry(mini).left()
      << "," << e2e::frameGeometry(mini).bottom();
  const QImage mirror = QGuiApplication::primaryScreen()->grabWindow(mini.toULongLong()).toImage();
  saveShot(mirror, "minimum_window.png");
  EXPECT_EQ(mirror.pixel(3, 3), kRed);
  EXPECT_EQ(mirror.pixel(mirror.width() - 3, mirror.height() - 3), kYellow);

  keyTo(mini, "d");
  ASSERT_TRUE(waitUntil([] { return !windows("^ミニマムディレクトリチェンジャー").isEmpty(); }));
  const QString changer = windows("^ミニマムディレクトリチェンジャー").first();
  EXPECT_EQ(xdotool({"getwindowname", changer}), "ミニマムディレクトリチェンジャー　- c:\\pics");
  xdotool({"mousemove", "--window", changer, "40", "10", "click", "1"});
  syncProgram();
  xdotool({"key", "ctrl+a", "BackSpace"});
  xdotool({"type", "c:\\other"});
  xdotool({"key", "Return"});
  EXPECT_TRUE(waitUntil([&] {
    return xdotool({"getwindowname", changer}) == "ミニマムディレクトリチェンジャー　- c:\\other";
  }));
  EXPECT_EQ(xdotool({"getwindowname", main}), "Quor - c:\\other");
  EXPECT_EQ(xdotool({"getwindowname", mini}), "ミニマムウィンドウ - c:\\other\\y.bmp");
  saveShot(screen(), "changer_moved.png");

  // A file chosen in the changer's list is mirrored: the second row is z.bmp.
  const QRect cg = geometry(changer);
  const int listTop = 25;  // below the combo box
  xdotool({"mousemove", "--window", changer, "30", QString::number(listTop + 20), "click", "1"});
  EXPECT_TRUE(waitUntil([&] {
    return xdotool({"getwindowname", mini}) == "ミニマムウィンドウ - c:\\other\\z.bmp";
  })) << cg.height();
  const QImage chosen = QGuiApplication::primaryScreen()->grabWindow(mini.toULongLong()).toImage();
  saveShot(chosen, "minimum_window_chosen.png");
  EXPECT_EQ(chosen.pixel(3, 3), kYellow);

  // Closing the minimum window closes the changer and brings the main window back.
  keyTo(mini, "x");
  EXPECT_TRUE(waitUntil([] { return !windows("^Quor - ").isEmpty(); }));
  EXPECT_TRUE(windows("^ミニマム").isEmpty());
}

TEST(EndToEnd, PopupMenusAndTheScrollBarWorkByMouse) {
  QTemporaryDir root;
  prepare(root.path(), "AutoMode=0\r\nSetAutoH=0\r\n");  // natural size
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
  ASSERT_FALSE(pressF8(quor).isEmpty());
  ASSERT_TRUE(screenPixelIs(5, 5, kRed));

  // Right button over the picture: the popup; 次へ is its fourth item.
  ASSERT_TRUE(popUpAt(quor, 100, 100));
  saveShot(screen(), "fullscreen_popup.png");
  xdotool({"key", "Down", "Down", "Down", "Down", "Return"});
  ASSERT_TRUE(screenPixelIs(5, 5, kCyan));  // b: 2000 x 300, wider than the screen

  // A click in the bottom bar's track scrolls a page: the picture's right half comes in.
  EXPECT_EQ(screen().pixel(300, 5), kCyan);
  xdotool({"mousemove", "1000", "1016", "click", "1"});
  EXPECT_TRUE(screenPixelIs(300, 5, kMagenta));
  saveShot(screen(), "fullscreen_scrolled.png");

  // Right button over the background beside the picture: 閉じる(&Q), the fifth item.
  ASSERT_TRUE(popUpAt(quor, 600, 600));
  xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
  EXPECT_TRUE(waitUntil([] { return fullScreenViewer().isEmpty(); }));

  // The minimum window's popup opens the directory changer (its first item).
  quor.key("alt+v");
  quor.key("m");
  ASSERT_TRUE(waitUntil([] { return !windows("^ミニマムウィンドウ - ").isEmpty(); }));
  const QString mini = windows("^ミニマムウィンドウ - ").first();
  ASSERT_TRUE(popUpAt(quor, 20, 20, mini));
  xdotool({"key", "Down", "Return"});
  EXPECT_TRUE(waitUntil([] { return !windows("^ミニマムディレクトリチェンジャー").isEmpty(); }));
  // Its 閉じる(&Q), the sixth item, closes both. (Without a window manager there is no close
  // box to click; the close box's road is the unit tests'.)
  ASSERT_TRUE(popUpAt(quor, 20, 20, mini));
  xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
  EXPECT_TRUE(waitUntil([] { return windows("^ミニマム").isEmpty(); }));
  EXPECT_TRUE(waitUntil([] { return !windows("^Quor - ").isEmpty(); }));
}

TEST(EndToEnd, MinimumWindowKeepsThePictureProportionsWhenResized) {
  QTemporaryDir root;
  prepare(root.path(), "MinWindowSize=1\r\nMinWindowSizeType=0\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(startOnPictures(quor, root)) << quor.output().toStdString();
  quor.key("alt+v");
  quor.key("m");
  ASSERT_TRUE(waitUntil([] { return !windows("^ミニマムウィンドウ - ").isEmpty(); }));
  const QString mini = windows("^ミニマムウィンドウ - ").first();
  // A new height: the width follows, in the proportions of a.bmp (320 x 200). The window
  // stays where it is, at the bottom of the screen, so it is made lower, not higher.
  xdotool({"windowsize", mini, "300", "90"});
  EXPECT_TRUE(waitUntil([&] { return std::abs(geometry(mini).width() - 144) <= 1; }))
      << geometry(mini).width() << "x" << geometry(mini).height();
  QImage shot;
  EXPECT_TRUE(waitUntil([&] {  // redrawn to fill it
    shot = QGuiApplication::primaryScreen()->grabWindow(mini.toULongLong()).toImage();
    return shot.pixel(shot.width() - 3, shot.height() - 3) == kYellow;
  }));
  saveShot(shot, "minimum_window_resized.png");
}
