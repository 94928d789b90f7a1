// Start-up: the real program, started under an X server of its own with a program folder
// that restores a folder, a filter and a picture, timed from the process start until its
// main window is on the screen. The window shows only after the restore has shown the file
// (the load handler shows it last), so the moment it maps is the moment the restored file
// is there to see. Each run is ended without its closing steps, so every start finds the
// same files.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bench.h"
#include "e2e/session.h"

namespace {

using e2e::writeFile;

void prepare(const QString& root) {
  QDir().mkpath(root + "/c/pics");
  for (int i = 0; i < 200; ++i) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(i, 128, 255 - i));
    image.save(root + QStringLiteral("/c/pics/p%1.bmp").arg(i, 3, 10, QLatin1Char('0')), "BMP");
  }
  writeFile(root + "/home/imvsys.ini",
            "LastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
            "Height=8400\r\nLastFileList=100\r\nLastFilter=1\r\n");
  writeFile(root + "/home/Viv011.vaf", "\"Texts\",\"*.txt\",1,");
}

}  // namespace

QUOR_BENCH(startup) {
  if (!e2e::startXServer()) {
    bench::report("start-up (Xvfb could not be started)", 0, "ms");
    return;
  }
  QTemporaryDir root;
  prepare(root.path());
  const QString drives = "c=" + root.path() + "/c";
  std::vector<double> times;
  for (int run = 0; run < 7; ++run) {
    e2e::QuorSession quor(root);
    if (!quor.launch(drives)) break;
    const qint64 ms = quor.waitForMainWindow(30000, 5);
    quor.kill();
    if (ms < 0) break;
    times.push_back(static_cast<double>(ms));
  }
  e2e::stopXServer();
  if (times.empty()) {
    bench::report("start-up (the window did not show)", 0, "ms");
    return;
  }
  std::sort(times.begin(), times.end());
  bench::report(QStringLiteral("Process start to the restored file on screen (median of %1)")
                    .arg(times.size()),
                times[times.size() / 2], "ms");
  bench::report("  fastest run", times.front(), "ms");
  bench::report("  slowest run", times.back(), "ms");
}
