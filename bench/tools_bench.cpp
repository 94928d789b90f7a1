// The search tool over a tree of 100,000 entries (beside find over the same tree), its three
// sort orders, one quick-find keystroke, and the extension tool renaming 10,000 files.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "bench.h"
#include "core/shared.h"
#include "dialogs/form5.h"
#include "dialogs/hideform.h"
#include "mainwin/form1.h"
#include "support/temp_drives.h"

namespace {

void makeFiles(const QString& folder, const QString& pattern, int count) {
  QDir().mkpath(folder);
  for (int i = 0; i < count; ++i) {
    QFile f(folder + u'/' + pattern.arg(i, 3, 10, QLatin1Char('0')));
    f.open(QIODevice::WriteOnly);
  }
}

double seconds(const std::function<void()>& body) {
  QElapsedTimer t;
  t.start();
  body();
  return t.nsecsElapsed() / 1e9;
}

// One search with sub-folders for folders and files; in fast mode the box is ticked at the
// first yield, as a user ticks it once the search runs. The walk ends where the sort begins.
void timeSearch(quor::HideForm& tool, bool fast, const char* label) {
  QElapsedTimer clock;
  double walk = 0;
  tool.Label3.Change = [&] {
    const QString text = tool.Label3.Caption();
    if (fast && text == QStringLiteral("Format serch program...")) tool.Check2.setValue(1);
    if (walk == 0 && text.startsWith(QStringLiteral("Serch file Sorted >")))
      walk = clock.nsecsElapsed() / 1e9;
  };
  clock.start();
  tool.Command1.press();
  const double total = clock.nsecsElapsed() / 1e9;
  tool.Label3.Change = nullptr;
  bench::report(
      QStringLiteral("search %1: walk of %2 entries").arg(label).arg(tool.List1.ListCount()), walk,
      "s");
  bench::report(QStringLiteral("search %1: walk and its sort by name").arg(label), total, "s");
}

}  // namespace

QUOR_BENCH(tools) {
  testing_support::TempDrives drives;
  const QString tree = drives.host(u'c', "tree");
  for (int d = 0; d < 1000; ++d)
    makeFiles(tree + QStringLiteral("/folder%1").arg(d, 4, 10, QLatin1Char('0')),
              QStringLiteral("file%1.txt"), 100);

  QProcess find;
  const double findTime = seconds([&] {
    find.start(QStringLiteral("find"), {tree});
    find.waitForFinished(-1);
  });
  bench::report(QStringLiteral("find over the same tree (%1 lines)")
                    .arg(find.readAllStandardOutput().count('\n')),
                findTime, "s");

  quor::Shared shared;
  quor::Form1 main(shared);
  main.Load();
  main.Timer1.setEnabled(false);
  quor::HideForm tool(main);
  tool.Show();
  tool.Dir1.setPath(QStringLiteral("c:\\tree"));
  tool.Option3.setValue(true);
  tool.Check1.setValue(1);
  timeSearch(tool, true, "in fast mode (list hidden)");
  timeSearch(tool, false, "with the list visible");

  bench::report(QStringLiteral("sort folders first"), seconds([&] { tool.Option5.setValue(true); }),
                "s");
  bench::report(QStringLiteral("sort files first"), seconds([&] { tool.Option6.setValue(true); }),
                "s");
  bench::report(QStringLiteral("sort by name"), seconds([&] { tool.Option4.setValue(true); }), "s");

  // A keystroke whose text matches only the last entry: the search runs through the list.
  const QString last = tool.List1.List(tool.List1.ListCount() - 1);
  int n = 0;
  const double key = bench::medianSeconds(
      21, [&] { tool.Text1.setText((n++ % 2 ? last : last.left(last.size() - 1)).toUpper()); });
  bench::report(QStringLiteral("quick-find keystroke over %1 entries (median of 21)")
                    .arg(tool.List1.ListCount()),
                key * 1000, "ms");
  tool.Unload();

  makeFiles(drives.host(u'c', "rename"), QStringLiteral("picture%1.jpeg"), 10000);
  // Three digits of the pattern repeat past 999; give each file a name of its own.
  for (int i = 1000; i < 10000; ++i) {
    QFile f(drives.host(u'c', QStringLiteral("rename/picture%1.jpeg").arg(i)));
    f.open(QIODevice::WriteOnly);
  }
  quor::Form5 ext(main);
  ext.Load();
  ext.Dir1.setPath(QStringLiteral("c:\\rename"));
  ext.Text1.setText(QStringLiteral("jpeg"));
  ext.Text2.setText(QStringLiteral("jpg"));
  const int files = ext.File1.ListCount();
  bench::report(QStringLiteral("extension tool renaming %1 files").arg(files),
                seconds([&] { ext.Command1.press(); }), "s");
}
