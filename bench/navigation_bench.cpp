// Folder refresh on a large folder and expanding a node with many subfolders.
#include <QDir>
#include <QFile>

#include "bench.h"
#include "core/navigation.h"
#include "core/shared.h"
#include "mainwin/form1.h"
#include "support/temp_drives.h"

namespace {

void makeFiles(const QString& folder, int count) {
  QDir().mkpath(folder);
  for (int i = 0; i < count; ++i) {
    QFile f(folder + QStringLiteral("/picture%1.bmp").arg(i, 5, 10, QLatin1Char('0')));
    f.open(QIODevice::WriteOnly);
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
  shared.ViewReady = false;  // the refresh itself, without a preview

  const double dirChange = bench::medianSeconds(5, [&] { quor::DirChange(form, "c:\\many"); });
  bench::report("DirChange on a folder of 10,000 files (median of 5)", dirChange * 1000, "ms");

  form.TV.find("c:\\")->setExpanded(true);
  forms::Node* wide = form.TV.find("c:\\wide");
  const double expand = bench::medianSeconds(
      5, [&] { wide->setExpanded(true); }, [&] { wide->setExpanded(false); });
  bench::report("Expanding a node with 5,000 subfolders (median of 5)", expand * 1000, "ms");
  const double collapse = bench::medianSeconds(
      5, [&] { wide->setExpanded(false); }, [&] { wide->setExpanded(true); });
  bench::report("Collapsing a node with 5,000 subfolders (median of 5)", collapse * 1000, "ms");
}
