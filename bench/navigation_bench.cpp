// Folder refresh on a large folder and expanding a node with many subfolders.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "bench.h"
#include "core/navigation.h"
#include "core/shared.h"
#include "mainwin/form1.h"
#include "platform/os/fileinfo.h"
#include "support/temp_drives.h"

namespace {

// Pictures that decode: the first one 320 x 240, the others small.
void makeFiles(const QString& folder, int count) {
  QDir().mkpath(folder);
  auto jpeg = [](QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
  };
  // Each size is encoded once and its bytes written again and again, which keeps the preparation
  // of 10,000 pictures short.
  const QByteArray first = jpeg({320, 240}), other = jpeg({32, 24});
  for (int i = 0; i < count; ++i) {
    // Five padded digits keep name order equal to number order up to 100,000 files, so
    // picture00000.jpg, the 320 x 240 one, sorts first.
    QFile f(folder + QStringLiteral("/picture%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    f.open(QIODevice::WriteOnly);
    f.write(i == 0 ? first : other);
  }
}

}  // namespace

QUOR_BENCH(navigation) {
  testing_support::TempDrives drives;
  makeFiles(drives.host(u'c', "many"), 10000);
  for (int i = 0; i < 5000; ++i)
    QDir().mkpath(drives.host(u'c', QStringLiteral("wide/sub%1").arg(i)));
  quor::Shared shared;
  quor::Form1 form(shared);
  form.Load();
  form.Timer1.setEnabled(false);
  form.Combo1.setListIndex(3);  // JPEG files
  // Seven timed runs of the same folder change. `preview` sets ViewReady for them; `fresh` drops
  // the remembered listings before each run, outside the timing. Without `fresh` the runs may use
  // what an earlier call read, so the figure for the unchanged folder has to follow one that has
  // already visited it.
  auto figure = [&](const QString& name, bool preview, bool fresh) {
    shared.ViewReady = preview;
    std::vector<double> ms = bench::timesOf(
        7, [&] { quor::DirChange(form, "c:\\many"); },
        [&] {
          if (fresh) os::forgetListings();
        });
    // Seconds become milliseconds before the spread is taken, so the fastest, middle and slowest
    // are all in the printed unit.
    for (double& t : ms) t *= 1000;
    bench::reportSpread(name, bench::spreadOf(ms), "ms");
  };
  figure("DirChange on 10,000 pictures, read afresh, no preview", false, true);
  figure("DirChange on 10,000 pictures, unchanged since, no preview", false, false);
  figure("DirChange on 10,000 pictures, read afresh, first picture previewed", true, true);
  // A fixed 50 printed beside the measured figures for the reader; nothing compares them.
  bench::report("  aim (DirChange alone)", 50, "ms");
  shared.ViewReady = false;

  // The root is opened before its child is looked up, and the pointer found is then used by all
  // ten runs below.
  form.TV.find("c:\\")->setExpanded(true);
  forms::Node* wide = form.TV.find("c:\\wide");
  // Each setup closes the node, untimed. Without it, runs two to five would expand a node that is
  // already open and the median would show next to nothing.
  const double expand = bench::medianSeconds(
      5, [&] { wide->setExpanded(true); }, [&] { wide->setExpanded(false); });
  bench::report("Expanding a node with 5,000 subfolders (median of 5)", expand * 1000, "ms");
  // The mirror of the above: opened untimed, then closed under the clock.
  const double collapse = bench::medianSeconds(
      5, [&] { wide->setExpanded(false); }, [&] { wide->setExpanded(true); });
  bench::report("Collapsing a node with 5,000 subfolders (median of 5)", collapse * 1000, "ms");
}
