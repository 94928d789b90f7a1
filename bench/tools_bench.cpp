// The search tool over a tree of 100,000 entries (beside find and fdfind over the same tree),
// its three sort orders, one quick-find keystroke, and the extension tool renaming 10,000 files.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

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

// Wall time of one run of a program over a folder, its output read as it comes; -1 when the
// program cannot be started.
double programSeconds(const QString& program, const QStringList& args, int* lines = nullptr) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(program, args);
  if (!p.waitForStarted()) return -1;
  QByteArray out;
  while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
    p.waitForReadyRead(100);
    out += p.readAllStandardOutput();
  }
  const double s = t.nsecsElapsed() / 1e9;
  if (lines) *lines = static_cast<int>(out.count('\n'));
  return s;
}

// What the user waits for: from the start button to the sorted list with "検索完了" in the
// status line, both painted. Sub-folders, folders and files; in fast mode the box is ticked
// at the search's first yield, as a user ticks it once the search runs.
double searchSeconds(quor::HideForm& tool, bool fast) {
  if (fast) QTimer::singleShot(0, [&] { tool.Check2.setValue(1); });
  QElapsedTimer clock;
  clock.start();
  tool.Command1.press();
  // The status line and the list catch up within a frame; then they are painted.
  auto* status = static_cast<QLabel*>(tool.Label3.widget());
  while (!status->text().startsWith(QStringLiteral("検索完了")))
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  tool.window()->repaint();
  return clock.nsecsElapsed() / 1e9;
}

}  // namespace

QUOR_BENCH(tools) {
  testing_support::TempDrives drives;
  const QString tree = drives.host(u'c', "tree");
  for (int d = 0; d < 1000; ++d)
    makeFiles(tree + QStringLiteral("/folder%1").arg(d, 4, 10, QLatin1Char('0')),
              QStringLiteral("file%1.txt"), 100);

  quor::Shared shared;
  quor::Form1 main(shared);
  main.Load();
  main.Timer1.setEnabled(false);
  quor::HideForm tool(main);
  tool.Show();
  tool.Dir1.setPath(QStringLiteral("c:\\tree"));
  tool.Option3.setValue(true);
  tool.Check1.setValue(1);
  // The programs take turns, round by round, so a busy moment of the machine falls on all.
  const bool fd = !QStandardPaths::findExecutable(QStringLiteral("fdfind")).isEmpty();
  std::vector<double> visible, hidden, finds, fds;
  int findLines = 0, fdLines = 0;
  for (int round = 0; round < 5; ++round) {
    visible.push_back(searchSeconds(tool, false));
    finds.push_back(programSeconds(QStringLiteral("find"), {tree}, &findLines));
    hidden.push_back(searchSeconds(tool, true));
    if (fd)
      fds.push_back(programSeconds(QStringLiteral("fdfind"),
                                   {QStringLiteral("-uu"), QString(), tree}, &fdLines));
  }
  const int entries = tool.List1.ListCount();
  const auto ms = [](std::vector<double> v) { return bench::spreadOf(std::move(v)).median * 1000; };
  bench::report(QStringLiteral("search of %1 entries, list visible: button to the sorted list "
                               "and its summary painted (median of 5)")
                    .arg(entries),
                ms(visible), "ms");
  bench::report(QStringLiteral("search of %1 entries in fast mode, the same wait").arg(entries),
                ms(hidden), "ms");
  bench::report(QStringLiteral("find over the same tree (%1 lines)").arg(findLines), ms(finds),
                "ms");
  if (fd)
    bench::report(QStringLiteral("fdfind -uu over the same tree (%1 lines)").arg(fdLines), ms(fds),
                  "ms");
  else
    std::printf("fdfind: not installed\n");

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
