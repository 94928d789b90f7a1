// The full-screen viewer as a user waits for it, seen in the screen's pixels of the real
// program: F8 to the full-screen picture, one N press to the next 1920x1080 JPEG, and one N
// press onto a metafile shown for the first time. qimgv, when installed, steps through the
// same JPEGs in its full screen in the same run, round by round.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "e2e/session.h"
#include "support/wmf_writer.h"
#include "xscreen.h"

namespace {

constexpr int kJpegs = 9;
constexpr int kRounds = 7;
// The left half of each picture is its colour. The full-screen picture is seen in a strip of
// it below the main window (which lies within 100..900 x 80..880), small enough to be looked
// at often.
const QRect kStrip(905, 900, 50, 160);
constexpr int kFullScreenPixels = 50 * 160 * 9 / 10;
constexpr int kWindowPixels = 4000;
// A user's presses come a while apart: the time between them is not measured.
constexpr int kBetweenPresses = 200;
const QRect kScreen(0, 0, 1920, 1080);

QRgb jpegColour(int i) {
  static const QRgb colours[kJpegs] = {qRgb(230, 20, 140), qRgb(20, 180, 60),  qRgb(250, 150, 0),
                                       qRgb(30, 60, 220),  qRgb(200, 200, 20), qRgb(20, 200, 200),
                                       qRgb(140, 40, 200), qRgb(240, 80, 60),  qRgb(90, 240, 140)};
  return colours[i];
}
const QRgb kMetafileColour = qRgb(250, 250, 120);

// The colour on the left; grain on the right, so the file decodes like a photograph.
QImage photograph(QRgb colour, int seed) {
  QImage image(kScreen.size(), QImage::Format_RGB32);
  QRandomGenerator random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grain = int(random.bounded(24));
      line[x] = x < image.width() / 2 ? colour
                                      : qRgb((x / 8 + grain) & 0xFF, (y / 6 + grain) & 0xFF,
                                             ((x + y) / 16 + seed * 30) & 0xFF);
    }
  }
  return image;
}

// About 10,000 records of clip art over 1920 x 1080 pixels, its left half then filled with
// the metafile's colour.
QByteArray busyMetafile() {
  testwmf::WmfWriter w;
  w.setWindowOrg(0, 0).setWindowExt(28800, 16200).setBkMode(1);
  w.createPen(0, 10, Qt::black).selectObject(0);
  w.createFont(-300, 400, 0, "DejaVu Sans").selectObject(1);
  QRandomGenerator random(11);
  while (w.recordCount() < 10000) {
    const int x = int(random.bounded(27000)), y = int(random.bounded(15000));
    w.createBrush(0, QColor::fromRgb(random.generate())).selectObject(2);
    switch (random.bounded(3)) {
      case 0: w.ellipse(x, y, x + 1400, y + 800); break;
      case 1: w.rectangle(x, y, x + 1000, y + 1600).moveTo(x, y).lineTo(x + 1800, y + 600); break;
      default: w.textOut(x, y, "Clip art text");
    }
    w.deleteObject(2);
  }
  w.createPen(5, 0, Qt::black).selectObject(2);  // no outline
  w.createBrush(0, QColor::fromRgb(kMetafileColour)).selectObject(3);
  w.rectangle(0, 0, 14400, 16200);
  return w.placeable(QRect(0, 0, 28800, 16200), 1440);
}

// c:\steps with the pictures and the metafile last, and settings that open it under the
// all-pictures filter on its first picture.
void prepareFolder(const QString& root) {
  const QString folder = root + "/c/steps";
  QDir().mkpath(folder);
  for (int i = 0; i < kJpegs; ++i)
    photograph(jpegColour(i), i).save(folder + QStringLiteral("/p%1.jpg").arg(i), "JPEG", 90);
  e2e::writeFile(folder + "/z.wmf", busyMetafile());
  e2e::writeFile(root + "/home/imvsys.ini",
                 "LastPath=c:\\steps\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\n"
                 "Width=12000\r\nHeight=12000\r\nLastFileList=0\r\nLastFilter=0\r\n");
  e2e::writeFile(root + "/home/Viv011.vaf", "\"Texts\",\"*.txt\",1,");
}

// Sends one key through xdotool beside the watching (it lingers after sending) and returns
// the milliseconds until `pixels` pixels of `colour` are on the screen, or -1.
qint64 pressAndWait(const bench::XScreen& screen, const QString& key, QRgb colour, int pixels) {
  QProcess press;
  QElapsedTimer clock;
  clock.start();
  press.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
  const qint64 seen = screen.waitForColour(
      colour, pixels, clock, 20000, [] { return true; }, kStrip);
  press.waitForFinished(5000);
  return seen;
}

struct Figures {
  std::vector<double> enter, steps, metafile;
  void add(std::vector<double>& into, qint64 ms) {
    if (ms >= 0) into.push_back(double(ms));
  }
};

// One round of Quor: started on the first picture, F8, N through the JPEGs, N onto the
// metafile. Each process shows the metafile for the first time.
void quorRound(const bench::XScreen& screen, const QTemporaryDir& root, Figures& quor) {
  e2e::QuorSession session(root);
  if (!session.start("c=" + root.path() + "/c")) return;
  QElapsedTimer clock;
  clock.start();
  if (screen.waitForColour(jpegColour(0), kWindowPixels, clock, 20000, [] { return true; }) < 0)
    return;
  QThread::msleep(3000);  // the start-up timer's refresh, which selects the file again, is over
  e2e::xdotool({"windowactivate", "--sync", session.windowId()});
  QThread::msleep(kBetweenPresses);
  quor.add(quor.enter, pressAndWait(screen, "F8", jpegColour(0), kFullScreenPixels));
  for (int i = 1; i < kJpegs; ++i) {
    QThread::msleep(kBetweenPresses);
    quor.add(quor.steps, pressAndWait(screen, "n", jpegColour(i), kFullScreenPixels));
  }
  QThread::msleep(kBetweenPresses);
  quor.add(quor.metafile, pressAndWait(screen, "n", kMetafileColour, kFullScreenPixels));
  session.kill();
}

// The same steps in qimgv: F11 enters its full screen, Right steps.
void qimgvRound(const bench::XScreen& screen, const QString& program, const QTemporaryDir& root,
                Figures& peer) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path() + "/viewerconfig");
  process.setProcessEnvironment(env);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program, {root.path() + "/c/steps/p0.jpg"});
  if (!process.waitForStarted(10000)) return;
  if (screen.waitForColour(jpegColour(0), kWindowPixels, clock, 20000,
                           [&] { return process.state() == QProcess::Running; }) >= 0) {
    QThread::msleep(1000);  // its first-start notice and folder listing are over
    peer.add(peer.enter, pressAndWait(screen, "F11", jpegColour(0), kFullScreenPixels));
    for (int i = 1; i < kJpegs; ++i) {
      QThread::msleep(kBetweenPresses);
      peer.add(peer.steps, pressAndWait(screen, "Right", jpegColour(i), kFullScreenPixels));
    }
  }
  process.kill();
  process.waitForFinished(5000);
}

}  // namespace

QUOR_BENCH(fullscreen) {
  // A 1920 x 1080 screen, under a window manager so that both programs' full screens are
  // granted the same way.
  bench::XScreen screen(QStringLiteral("1920x1080x24"), QStringLiteral("openbox"));
  if (!screen.ok()) {
    bench::report("full-screen figures (no X server)", 0, "ms");
    return;
  }
  QTemporaryDir root;
  prepareFolder(root.path());
  const QString qimgv = QStandardPaths::findExecutable(QStringLiteral("qimgv"));
  Figures quor, peer;
  for (int round = 0; round < kRounds; ++round) {
    quorRound(screen, root, quor);
    if (!qimgv.isEmpty()) qimgvRound(screen, qimgv, root, peer);
  }
  bench::report("  (one look at the strip takes about)", screen.grabMs(kStrip), "ms");
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 5; ++i) e2e::xdotool({"getmouselocation"});
  bench::report("  (one xdotool command, in every figure, costs about)", clock.elapsed() / 5.0,
                "ms");
  bench::reportSpread("F8 to the full-screen picture painted, 1920x1080 JPEG - quor",
                      bench::spreadOf(quor.enter), "ms");
  bench::reportSpread("Full-screen step (N) to the next 1920x1080 JPEG painted - quor",
                      bench::spreadOf(quor.steps), "ms");
  bench::reportSpread("Full-screen step (N) onto a metafile of 10,000 records, first showing",
                      bench::spreadOf(quor.metafile), "ms");
  if (qimgv.isEmpty()) {
    std::printf("Full-screen step - qimgv: not installed\n");
    return;
  }
  bench::reportSpread("F11 to the full-screen picture painted, 1920x1080 JPEG - qimgv",
                      bench::spreadOf(peer.enter), "ms");
  bench::reportSpread("Full-screen step (Right) to the next 1920x1080 JPEG painted - qimgv",
                      bench::spreadOf(peer.steps), "ms");
  const double q = bench::spreadOf(quor.steps).median, v = bench::spreadOf(peer.steps).median;
  if (v > 0) bench::report("  quor / qimgv, full-screen step (aim: at most 1)", q / v, "x");
}
