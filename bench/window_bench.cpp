// What a user waits for, measured on the real program under X: from the process start, or
// from a click in the tree, until the picture is painted, seen in the screen's pixels. Each
// start-up figure stands beside a bare Qt program doing the same work (it looks at each entry
// of the folder and shows the same picture in a window of the main window's size with a line
// of Japanese text), run interleaved with it; the memory figure beside a lean Qt image viewer when
// one is installed.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "e2e/session.h"
#include "xscreen.h"

namespace {

using e2e::writeFile;

// Colours no part of the window uses, one per picture the figures look for.
const QRgb kMarked = qRgb(230, 20, 140);  // the picture opened or restored
const QRgb kFirst = qRgb(20, 180, 60);    // the first picture of the large folder
const QRgb kStart = qRgb(250, 150, 0);    // the picture of the folder a session starts in
const QRgb kOther = qRgb(128, 128, 128);
constexpr int kSeenPixels = 4000;  // enough of a 320 x 240 picture to count as shown
constexpr int kRuns = 7;

QByteArray jpeg(QRgb colour, QSize size = {320, 240}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes;
}

// c:\many: 10,000 pictures (the first green, p05000 marked); c:\alone: one marked picture;
// c:\twohundred: 200 pictures (t100 marked); c:\start: one orange picture.
void prepareDrive(const QString& c) {
  const QByteArray other = jpeg(kOther, {32, 24}), marked = jpeg(kMarked), first = jpeg(kFirst);
  for (int i = 0; i < 10000; ++i)
    writeFile(c + QStringLiteral("/many/p%1.jpg").arg(i, 5, 10, QLatin1Char('0')), i == 0 ? first
                                                                                   : i == 5000
                                                                                       ? marked
                                                                                       : other);
  for (int i = 0; i < 200; ++i)
    writeFile(c + QStringLiteral("/twohundred/t%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
              i == 100 ? marked : other);
  writeFile(c + "/alone/only.jpg", marked);
  writeFile(c + "/start/s.jpg", jpeg(kStart));
}

// A settings file that restores a folder and a file under the JPEG filter; `extra` adds rows.
void writeSettings(const QString& root, const QString& folder, int fileIndex,
                   const QString& extra = {}) {
  writeFile(
      root + "/home/imvsys.ini",
      QStringLiteral("LastPath=%1\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=12000\r\n"
                     "Height=12000\r\nLastFileList=%2\r\nLastFilter=3\r\n%3")
          .arg(folder)
          .arg(fileIndex)
          .arg(extra)
          .toLocal8Bit());
  writeFile(root + "/home/Viv011.vaf", "\"Texts\",\"*.txt\",1,");
}

struct Started {
  qint64 ms = -1;
  double mib = 0;
};

// Starts quor with the settings written last (and `args`), until the colour is painted.
Started startQuor(const bench::XScreen& screen, const QTemporaryDir& root, const QStringList& args,
                  QRgb colour, bool measureMemory = false) {
  e2e::QuorSession quor(root);
  QElapsedTimer clock;
  clock.start();
  if (!quor.launch("c=" + root.path() + "/c", args)) return {};
  Started s;
  s.ms =
      screen.waitForColour(colour, kSeenPixels, clock, 30000, [&] { return quor.processId() > 0; });
  if (measureMemory && s.ms >= 0) {
    QThread::msleep(1500);
    s.mib = bench::residentMiB(quor.processId());
  }
  quor.kill();
  return s;
}

// Starts another program (on the picture `args` name), until the picture is painted.
Started startProgram(const bench::XScreen& screen, const QString& program, const QStringList& args,
                     const QString& configHome, bool measureMemory = false) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  process.setProcessEnvironment(env);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program, args);
  if (!process.waitForStarted(10000)) return {};
  Started s;
  s.ms = screen.waitForColour(kMarked, kSeenPixels, clock, 30000,
                              [&] { return process.state() == QProcess::Running; });
  if (measureMemory && s.ms >= 0) {
    QThread::msleep(1500);
    s.mib = bench::residentMiB(process.processId());
  }
  process.kill();
  process.waitForFinished(5000);
  return s;
}

void reportStart(const QString& what, const std::vector<double>& quor,
                 const std::vector<double>& reference) {
  const bench::Spread q = bench::spreadOf(quor), r = bench::spreadOf(reference);
  bench::reportSpread(what + " - quor", q, "ms");
  bench::reportSpread(what + " - reference", r, "ms");
  if (r.median > 0)
    bench::report(QStringLiteral("  quor / reference (aim: at most 1.2)"), q.median / r.median,
                  "x");
}

// The size of the main window quor shows with the settings written last.
QSize mainWindowSize(const QTemporaryDir& root) {
  e2e::QuorSession quor(root);
  if (!quor.start("c=" + root.path() + "/c")) return {};
  QSize size;
  for (const QString& line : e2e::xdotool({QStringLiteral("getwindowgeometry"),
                                           QStringLiteral("--shell"), quor.windowId()})
                                 .split(u'\n')) {
    if (line.startsWith(QStringLiteral("WIDTH="))) size.setWidth(line.mid(6).toInt());
    if (line.startsWith(QStringLiteral("HEIGHT="))) size.setHeight(line.mid(7).toInt());
  }
  quor.kill();
  return size;
}

// The reference's arguments: the picture, and the size of quor's main window to show it in.
QStringList referenceArgs(const QString& picture, QSize window) {
  return {picture, QString::number(window.width()), QString::number(window.height())};
}

// `quor FILE` and the reference on the same picture, interleaved run by run.
void commandLineFigures(const bench::XScreen& screen, const QTemporaryDir& root) {
  const QString configHome = root.path() + "/refconfig";
  writeSettings(root.path(), "c:\\start", 0);
  const QSize window = mainWindowSize(root);
  std::printf("  (the reference shows its picture in %d x %d pixels, as quor's main window)\n",
              window.width(), window.height());
  for (const auto& [what, file] :
       {std::pair{QStringLiteral("quor FILE, picture in a 10,000-file folder"),
                  QStringLiteral("many/p05000.jpg")},
        std::pair{QStringLiteral("quor FILE, picture alone in its folder"),
                  QStringLiteral("alone/only.jpg")}}) {
    writeSettings(root.path(), "c:\\start", 0);
    const QString picture = root.path() + "/c/" + file;
    std::vector<double> quor, reference;
    for (int run = 0; run < kRuns; ++run) {
      const Started q = startQuor(screen, root, {picture}, kMarked);
      const Started r = startProgram(screen, QStringLiteral(QUOR_BENCH_REFERENCE),
                                     referenceArgs(picture, window), configHome);
      if (q.ms >= 0) quor.push_back(q.ms);
      if (r.ms >= 0) reference.push_back(r.ms);
    }
    reportStart(what + ": start to picture painted", quor, reference);
  }
}

void restoreFigures(const bench::XScreen& screen, const QTemporaryDir& root) {
  std::vector<double> large, small;
  for (int run = 0; run < kRuns; ++run) {
    writeSettings(root.path(), "c:\\many", 5000);
    const Started l = startQuor(screen, root, {}, kMarked);
    writeSettings(root.path(), "c:\\twohundred", 100);
    const Started s = startQuor(screen, root, {}, kMarked);
    if (l.ms >= 0) large.push_back(l.ms);
    if (s.ms >= 0) small.push_back(s.ms);
  }
  const bench::Spread l = bench::spreadOf(large), s = bench::spreadOf(small);
  bench::reportSpread("Start-up restore into a 10,000-file folder, to picture painted", l, "ms");
  bench::reportSpread("Start-up restore into a 200-file folder, to picture painted", s, "ms");
  if (s.median > 0) bench::report("  10,000 / 200 (aim: at most 1.5)", l.median / s.median, "x");
}

void memoryFigures(const bench::XScreen& screen, const QTemporaryDir& root) {
  writeSettings(root.path(), "c:\\start", 0);
  const QString picture = root.path() + "/c/alone/only.jpg";
  const QSize window = mainWindowSize(root);
  const Started q = startQuor(screen, root, {picture}, kMarked, true);
  bench::report("Resident memory showing one picture - quor", q.mib, "MiB");
  const Started r = startProgram(screen, QStringLiteral(QUOR_BENCH_REFERENCE),
                                 referenceArgs(picture, window), root.path() + "/refconfig", true);
  bench::report("Resident memory showing one picture - reference", r.mib, "MiB");
  const QString viewer = QStandardPaths::findExecutable(QStringLiteral("qimgv"));
  if (viewer.isEmpty()) {
    std::printf("Resident memory showing one picture - qimgv: not installed\n");
    return;
  }
  const Started v = startProgram(screen, viewer, {picture}, root.path() + "/viewerconfig", true);
  bench::report("Resident memory showing one picture - qimgv (aim: quor at most this)", v.mib,
                "MiB");
}

// Clicks in the tree onto the large folder and back, until each folder's first picture is
// painted. "fresh": the folder changed on disk since the last visit, so it is read again.
void folderChangeFigures(const bench::XScreen& screen, const QTemporaryDir& root) {
  // The bar low enough for the tree to show every folder of the drive.
  writeSettings(root.path(), "c:\\start", 0, QStringLiteral("Bar=4000\r\n"));
  e2e::QuorSession quor(root);
  if (!quor.start("c=" + root.path() + "/c")) {
    std::printf("folder change: the window did not show\n");
    return;
  }
  QThread::msleep(3000);  // the start-up timer's refresh is over
  const QPoint at = quor.origin();
  const QImage window = screen.grab(QRect(at, QSize(800, 800)));
  if (qEnvironmentVariableIsSet("QUOR_BENCH_SHOTS"))
    window.save(qEnvironmentVariable("QUOR_BENCH_SHOTS") + "/tree-click-window.png");
  // Rows: (c:), alone, many, start, twohundred, then the program folder's drive.
  const std::vector<int> rows = e2e::treeRowCentres(window);
  if (rows.size() < 5) {
    std::printf("folder change: the tree rows were not found (%zu)\n", rows.size());
    return;
  }
  // Only the window is looked at, so each look is quicker.
  const QRect area(at, QSize(800, 800));
  // The click runs beside the watching: xdotool lingers after the click it sends.
  auto clickAndWait = [&](int row, QRgb colour) {
    QProcess click;
    QElapsedTimer clock;
    clock.start();
    click.start(QStringLiteral("xdotool"), {"mousemove", "--window", quor.windowId(), "60",
                                            QString::number(rows[row]), "click", "1"});
    const qint64 seen = screen.waitForColour(
        colour, kSeenPixels, clock, 20000, [] { return true; }, area);
    click.waitForFinished(5000);
    return seen;
  };
  std::vector<double> fresh, again;
  for (int run = 0; run < kRuns; ++run) {
    writeFile(root.path() + "/c/many/changed.tmp", "");
    QFile::remove(root.path() + "/c/many/changed.tmp");
    const qint64 f = clickAndWait(2, kFirst);
    if (clickAndWait(3, kStart) < 0 || f < 0) break;
    fresh.push_back(f);
    const qint64 a = clickAndWait(2, kFirst);
    if (clickAndWait(3, kStart) < 0 || a < 0) break;
    again.push_back(a);
  }
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 5; ++i) e2e::xdotool({"getmouselocation"});
  bench::report("  (one input command through xdotool costs about)", clock.elapsed() / 5.0, "ms");
  bench::report("  (one look at the window takes about)", screen.grabMs(area), "ms");
  bench::reportSpread("Tree click onto the 10,000-file folder, read afresh, to picture painted",
                      bench::spreadOf(fresh), "ms");
  bench::reportSpread("Tree click onto the 10,000-file folder, unchanged since, to picture painted",
                      bench::spreadOf(again), "ms");
  bench::report("  aim", 100, "ms");
}

// Runs `figures` on an X display with the prepared drive.
void onScreen(void (*figures)(const bench::XScreen&, const QTemporaryDir&)) {
  bench::XScreen screen;
  if (!screen.ok()) {
    bench::report("window figures (no X server)", 0, "ms");
    return;
  }
  std::printf("on display %s\n", qPrintable(screen.name()));
  bench::report("  (one look at the whole screen takes about)", screen.grabMs(), "ms");
  QTemporaryDir root;
  prepareDrive(root.path() + "/c");
  figures(screen, root);
}

}  // namespace

QUOR_BENCH(startup) {
  onScreen([](const bench::XScreen& screen, const QTemporaryDir& root) {
    commandLineFigures(screen, root);
    restoreFigures(screen, root);
    memoryFigures(screen, root);
  });
}

QUOR_BENCH(folder_change) { onScreen(folderChangeFigures); }
