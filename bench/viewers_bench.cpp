// The viewer windows: slideshow stepping rate and memory, the full-screen command's first
// frame, and a held N key over slow pictures.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "bench.h"
#include "core/navigation.h"
#include "core/shared.h"
#include "mainwin/form1.h"
#include "platform/lang/events.h"
#include "support/scripted_prompter.h"
#include "support/temp_drives.h"
#include "viewers/allwindow.h"
#include "viewers/miniwindow.h"

namespace {

// Paints a pattern that wraps at 256 and that the seed shifts in red and green, so the pictures of
// a folder differ. With seed 2, pixel (300, 10) gets red 380 & 255 = 124, green 12 and blue 38.
void writeJpeg(const QString& path, int w, int h, int seed) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x)
      line[x] = qRgb((x + seed * 40) & 255, (y + seed) & 255, (x ^ y) & 255);
  }
  img.save(path, "JPEG", 90);
}

// Peak resident size since the last reset, in megabytes.
double peakResidentMB() {
  // The kernel gives VmHWM in kB: "204800 kB" becomes 200. The result is -1 when the file or the
  // line cannot be read.
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

// Writing 5 to clear_refs makes Linux set the peak back to the current resident size, so the next
// peak read covers only what follows.
void resetPeakResident() {
  QFile f("/proc/self/clear_refs");
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void runEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  // Each pass handles events for about 5 ms, then sleeps briefly so that an idle wait does not
  // spin. One long handler can carry the wait past `ms`.
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(200);
  }
}

// The main window on a folder, counting the file selections the viewers make.
struct Bench {
  testing_support::TempDrives drives;
  testing_support::ScriptedPrompter script;
  quor::Shared shared;
  std::unique_ptr<quor::Form1> form;
  int selections = 0;
  int deepestYield = 0;
  QElapsedTimer clock;
  // Times on `clock` of the first and last counted selection; -1 means none yet, as 0 is a valid
  // time.
  qint64 firstAt = -1, lastAt = -1;

  void open(const QString& folder) {
    form = std::make_unique<quor::Form1>(shared);
    form->Load();
    form->Timer1.setEnabled(false);
    form->Show();
    form->Combo1.setListIndex(0);
    quor::GoPath(*form, folder);
    // Set after GoPath, so selections made while opening the folder are not counted. It takes the
    // place of the plain click handler and must therefore call File1_Click itself; the times are
    // noted before that call, so the span from first to last leaves out the last picture's
    // loading.
    form->File1.Click = [this] {
      ++selections;
      if (firstAt < 0) firstAt = clock.elapsed();
      lastAt = clock.elapsed();
      deepestYield = std::max(deepestYield, lang::yieldDepth());
      form->File1_Click();
    };
  }
};

// Steps per second of a slideshow at 100 ms in the viewer opened by `openViewer`.
void slideshowRate(Bench& b, const QString& label, bool fullScreen) {
  b.shared.SlideShowTimer = 100;
  quor::ViewerForm* viewer = nullptr;
  if (fullScreen) {
    b.form->ZenBit_Click();
    viewer = b.form->AllWindowSlot.get<quor::AllWindow>();
  } else {
    b.form->minwindow_Click();
    viewer = b.form->MiniWindowSlot.get<quor::MiniWindow>();
  }
  bench::report(label + ": one step (median of 9)",
                bench::medianSeconds(9, [&] { viewer->listnext_Click(); }) * 1000, "ms");
  // The single steps above also went through the counting handler, so the counters and the peak
  // are cleared before the slideshow starts.
  resetPeakResident();
  b.selections = 0;
  b.firstAt = -1;
  b.clock.start();
  viewer->Slideon_Click();
  runEventsFor(4000);
  viewer->Slideon_Click();
  // From the first step to the last, so the wait for the first tick does not count.
  const double rate = b.selections > 1
                          ? (b.selections - 1) * 1000.0 / std::max<qint64>(1, b.lastAt - b.firstAt)
                          : 0;
  // The rate counts intervals, not selections: 37 selections between 120 and 3720 ms give 36 *
  // 1000 / 3600 = 10 per second. Fewer than two selections report 0.
  bench::report(label + ": steps per second at 100 ms", rate, "/s");
  bench::report(label + ": peak resident size", peakResidentMB(), "MB");
  viewer->ExitF_Click();
  runEventsFor(100);
}

}  // namespace

QUOR_BENCH(viewers) {
  Bench hd;
  hd.drives.mkdir(u'c', "hd");
  for (int i = 0; i < 10; ++i)
    writeJpeg(hd.drives.host(u'c', QStringLiteral("hd/p%1.jpg").arg(i)), 1920, 1080, i);
  hd.drives.mkdir(u'c', "big");
  for (int i = 0; i < 3; ++i)
    writeJpeg(hd.drives.host(u'c', QStringLiteral("big/p%1.jpg").arg(i)), 6000, 4000, i);

  hd.open("c:\\hd");
  slideshowRate(hd, "Full screen, 1920x1080 JPEGs", true);
  slideshowRate(hd, "Minimum window, 1920x1080 JPEGs", false);
  quor::GoPath(*hd.form, "c:\\big");
  slideshowRate(hd, "Full screen, 24-megapixel JPEGs", true);
  slideshowRate(hd, "Minimum window, 24-megapixel JPEGs", false);

  // F8 to the first frame painted with a 24-megapixel picture already in the preview.
  hd.form->File1.setListIndex(0);
  QElapsedTimer t;
  bool painted = false;
  struct PaintSpy : QObject {
    QWidget* target = nullptr;
    bool* seen = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == target && e->type() == QEvent::Paint) *seen = true;
      return false;
    }
  } spy;
  spy.seen = &painted;
  qApp->installEventFilter(&spy);
  t.start();
  hd.form->ZenBit_Click();
  spy.target = hd.form->AllWindowSlot.get<quor::AllWindow>()->Picture1.widget();
  while (!painted && t.elapsed() < 10000) QCoreApplication::processEvents();
  bench::report("F8 to the first painted frame, 24-megapixel picture", t.elapsed(), "ms");
  qApp->removeEventFilter(&spy);

  // N held for 10 s over 24-megapixel pictures: the key repeats every 30 ms.
  quor::AllWindow* v = hd.form->AllWindowSlot.get<quor::AllWindow>();
  resetPeakResident();
  hd.selections = 0;
  hd.deepestYield = 0;
  QTimer repeat;
  ulong stamp = 0;
  QObject::connect(&repeat, &QTimer::timeout, [&] {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != v->window()) target = v->window();
    // Each press with its own time, as the server gives them: the window tells a key that
    // travels up the parents from a new press by it.
    auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n", true);
    press->setTimestamp(++stamp);
    QCoreApplication::postEvent(target, press);
  });
  repeat.start(30);
  runEventsFor(10000);
  repeat.stop();
  runEventsFor(500);
  bench::report("Held N for 10 s, 24-megapixel pictures: steps", hd.selections, "");
  bench::report("Held N: deepest nesting of steps", v->deepestStep(), "");
  bench::report("Held N: yields running below a selection, at most", hd.deepestYield, "");
  bench::report("Held N: peak resident size", peakResidentMB(), "MB");
  v->ExitF_Click();
  runEventsFor(100);
}
