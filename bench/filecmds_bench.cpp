// Folder size, folder copy, locating a dropped file and the file-list export, each beside the
// same work done by du, cp -r and ls, with the main window shown (the walks yield to repaint).
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <vector>

#include "bench.h"
#include "core/navigation.h"
#include "core/shared.h"
#include "mainwin/form1.h"
#include "platform/lang/events.h"
#include "platform/os/files.h"
#include "support/scripted_prompter.h"
#include "support/temp_drives.h"

namespace {

// Numbers start at 0 and are padded to six digits, so a count of 100,000 gives file000000.txt to
// file099999.txt, and name order equals creation order. Empty `bytes` still leaves a file, of
// length zero.
void makeFiles(const QString& folder, int count, const QByteArray& bytes) {
  QDir().mkpath(folder);
  for (int i = 0; i < count; ++i) {
    QFile f(folder + QStringLiteral("/file%1.txt").arg(i, 6, 10, QLatin1Char('0')));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
}

// The median of three runs of a shell command, in seconds. The figure includes starting `sh`
// itself, and the wait has no time limit because a listing or copy may outlast the default one.
// The exit status isn't looked at.
double toolSeconds(const QString& command) {
  return bench::medianSeconds(3, [&] {
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    p.waitForFinished(-1);
  });
}

// Passed to the folder walks so that they pay for handling events, as they would under a visible
// window; the tools they are compared with have no such cost.
const os::Yield kRepaint = [] { lang::DoEvents(); };

// Wall seconds of one run of `body`, the file system's writes of earlier runs flushed first so
// that none of them lands in this one.
double settledSeconds(const QString& folder, const std::function<void()>& body) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    syncfs(fd);
    ::close(fd);
  }
  return bench::timesOf(1, body).front();
}

// The copy beside cp -r of the same folder into the same drive, run by run, each into a target
// that does not exist yet, taking turns at going first. The targets are removed only at the
// end: the file system is slower at making files while many were removed in the last minutes,
// which would weigh on whichever copy came after a removal.
void copyFigures(const testing_support::TempDrives& drives) {
  constexpr int kRounds = 7;
  const QString from = drives.host(u'c', "copy"), onto = drives.host(u'd');
  auto copy = [&](int round) {
    os::copyFolder("c:\\copy", QStringLiteral("d:\\copy%1").arg(round), false, kRepaint);
  };
  auto cp = [&](int round) {
    QProcess p;
    p.start(QStringLiteral("cp"),
            {QStringLiteral("-r"), from, drives.host(u'd', QStringLiteral("cp%1").arg(round))});
    p.waitForFinished(-1);
  };
  std::vector<double> ours, tool;
  for (int round = 0; round < kRounds; ++round) {
    auto timeCopy = [&] { ours.push_back(settledSeconds(onto, [&] { copy(round); }) * 1000); };
    auto timeCp = [&] { tool.push_back(settledSeconds(onto, [&] { cp(round); }) * 1000); };
    if (round % 2 == 0) {
      timeCopy();
      timeCp();
    } else {
      timeCp();
      timeCopy();
    }
  }
  for (int round = 0; round < kRounds; ++round)
    for (const QString& name : {QStringLiteral("copy%1"), QStringLiteral("cp%1")})
      QDir(drives.host(u'd', name.arg(round))).removeRecursively();
  const bench::Spread q = bench::spreadOf(ours), c = bench::spreadOf(tool);
  bench::reportSpread("Folder copy of 10,000 files of 4 KB", q, "ms");
  bench::reportSpread("  cp -r of the same folder, interleaved", c, "ms");
  if (c.median > 0) bench::report("  copy / cp -r (aim: at most 1.2)", q.median / c.median, "x");
}

}  // namespace

QUOR_BENCH(filecmds) {
  testing_support::TempDrives drives(QStringLiteral("cd"));
  for (int folder = 0; folder < 1000; ++folder)
    makeFiles(drives.host(u'c', QStringLiteral("tree/f%1").arg(folder)), 100, "0123456789");
  makeFiles(drives.host(u'c', "copy"), 10000, QByteArray(4096, 'x'));
  makeFiles(drives.host(u'c', "flat"), 100000, QByteArray());
  testing_support::ScriptedPrompter script;
  quor::Shared shared;
  quor::Form1 form(shared);
  form.Load();
  form.Timer1.setEnabled(false);
  form.Show();
  shared.ViewReady = true;

  const QString tree = drives.host(u'c', "tree");
  const double size = bench::medianSeconds(3, [&] { os::folderSize("c:\\tree", kRepaint); });
  bench::report("Folder size, 100,000 files in 1,000 folders", size * 1000, "ms");
  bench::report("  du -sb on the same tree", toolSeconds("du -sb '" + tree + "' >/dev/null") * 1000,
                "ms");

  copyFigures(drives);

  const QString last = QStringLiteral("c:\\flat\\file099999.txt");
  const double locate = bench::medianSeconds(3, [&] {
    int effect = forms::vbDropEffectCopy;
    form.Form_OLEDragDrop(forms::DropData({last}), effect, 1, 0, 0, 0);
  });
  bench::report("Locating a dropped file, the last of 100,000", locate * 1000, "ms");
  const QString flat = drives.host(u'c', "flat");
  bench::report("  ls of the same folder", toolSeconds("ls '" + flat + "' >/dev/null") * 1000,
                "ms");

  int run = 0;
  const double exportList = bench::medianSeconds(3, [&] {
    script.choose(QStringLiteral("d:\\list%1.txt").arg(run++));
    form.NowFlistToFL_Click();
  });
  bench::report("File-list export of 100,000 files", exportList * 1000, "ms");
  bench::report("  ls -1 of the same folder into a file",
                toolSeconds("ls -1 '" + flat + "' > '" + drives.host(u'd', "ls.txt") + "'") * 1000,
                "ms");
}
