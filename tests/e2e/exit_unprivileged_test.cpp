// A confirmed exit ends the process, whatever the web engine is doing: a page shown in the
// preview, a page still loading, the mini web browser open. Run as an ordinary user, whose web
// engine starts its helper processes in their sandbox.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <set>

#include "session.h"

namespace {

using e2e::xdotool;

using e2e::syncProgram;
using e2e::waitUntil;

// c:\web holds one page, which the start shows under the HTML filter.
QString prepare(const QString& root) {
  e2e::writeFile(root + "/c/web/page.html",
                 "<html><body style='background:#ff00ff'><h1>page</h1></body></html>");
  e2e::writeFile(root + "/home/imvsys.ini",
                 "LastPath=c:\\web\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
                 "Height=8400\r\nLastFileList=0\r\nLastFilter=9\r\n");
  return "c=" + root + "/c";
}

// The shown windows of the process whose caption matches; the search also matches other
// names of a window than its caption, so each caption found is checked.
QStringList windowsOf(qint64 pid, const QString& caption) {
  const QRegularExpression pattern(caption);
  QStringList out;
  for (const QString& w :
       xdotool({"search", "--onlyvisible", "--pid", QString::number(pid), "--name", caption})
           .split(u'\n', Qt::SkipEmptyParts))
    if (pattern.match(xdotool({"getwindowname", w})).hasMatch()) out << w;
  return out;
}

// The main window as it is now: it is made again when the engine's drawing surface comes in.
QString mainWindow(const e2e::QuorSession& quor) {
  return windowsOf(quor.processId(), "^Quor - ").value(0);
}

QString questionBox(const e2e::QuorSession& quor) {
  return windowsOf(quor.processId(), "^Quor$").value(0);
}

// Ctrl+X on the main window until the question shows: a key that reaches the window while it
// is being made again is lost.
QString askToEnd(const e2e::QuorSession& quor) {
  for (int attempt = 0; attempt < 15; ++attempt) {
    const QString window = mainWindow(quor);
    if (!window.isEmpty()) {
      xdotool({"windowfocus", "--sync", window});
      xdotool({"key", "ctrl+x"});
    }
    QString box;
    if (waitUntil([&] { return !(box = questionBox(quor)).isEmpty(); }, 1500)) return box;
  }
  return QString();
}

// The processes the program started (the engine's helpers), and theirs.
std::set<qint64> descendantsOf(qint64 pid) {
  std::set<qint64> found{pid};
  for (bool grew = true; grew;) {
    grew = false;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
      bool number = false;
      const qint64 child = entry.toLongLong(&number);
      if (!number || found.count(child)) continue;
      QFile stat("/proc/" + entry + "/stat");
      if (!stat.open(QIODevice::ReadOnly)) continue;
      const QByteArray text = stat.readAll();
      // pid (name) state ppid ...: the name may hold blanks, so read after its last ')'.
      const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
      if (fields.size() > 1 && found.count(fields[1].toLongLong())) {
        found.insert(child);
        grew = true;
      }
    }
  }
  found.erase(pid);
  return found;
}

bool allEnded(const std::set<qint64>& pids) {
  for (qint64 pid : pids)
    if (QFile::exists(QStringLiteral("/proc/%1").arg(pid))) return false;
  return true;
}

// Answers the question with Return (Yes) and expects the exit steps to run and the program,
// with every helper it started, to end.
void confirmAndExpectEnd(e2e::QuorSession& quor, const QString& root, const QString& box) {
  ASSERT_FALSE(box.isEmpty()) << "the question did not show";
  const std::set<qint64> helpers = descendantsOf(quor.processId());
  xdotool({"windowfocus", "--sync", box});
  xdotool({"key", "Return"});
  EXPECT_TRUE(waitUntil(
      [&] { return e2e::readFile(root + "/home/imvsys.ini").contains("AutoMode="); }, 15000))
      << "the exit steps did not run";
  EXPECT_TRUE(quor.waitForExit(20000)) << "the program stayed after the exit";
  EXPECT_TRUE(waitUntil([&] { return allEnded(helpers); }, 10000))
      << "helper processes stayed after the exit";
}

bool pageShown(const QString& window) {
  return e2e::pixelsOf(e2e::QuorSession::grabWindow(window), qRgb(255, 0, 255)) > 4000;
}

// Starts the program and brings about the moment of the exit, then asks to end and expects
// the end; a few rounds, as what this guards against depends on timing.
void exitInRounds(const std::function<void(e2e::QuorSession&, const QString&)>& startAndReach) {
  for (int round = 0; round < 3 && !testing::Test::HasFailure(); ++round) {
    QTemporaryDir root;
    e2e::QuorSession quor(root);
    startAndReach(quor, root.path());
    if (testing::Test::HasFailure()) return;
    confirmAndExpectEnd(quor, root.path(), askToEnd(quor));
  }
}

}  // namespace

TEST(ExitUnprivileged, EndsWithThePageShownInThePreview) {
  exitInRounds([](e2e::QuorSession& quor, const QString& root) {
    ASSERT_TRUE(quor.start(prepare(root))) << quor.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return pageShown(mainWindow(quor)); }, 20000));
  });
}

TEST(ExitUnprivileged, EndsWhileThePageIsStillLoading) {
  exitInRounds([](e2e::QuorSession& quor, const QString& root) {
    ASSERT_TRUE(quor.launch(prepare(root)));
    ASSERT_GE(quor.waitForMainWindow(30000, 50), 0) << quor.output().toStdString();
  });
}

TEST(ExitUnprivileged, EndsWithTheMiniWebBrowserOpen) {
  exitInRounds([](e2e::QuorSession& quor, const QString& root) {
    ASSERT_TRUE(quor.start(prepare(root))) << quor.output().toStdString();
    // 表示 → ミニマムWebブラウザ, then the page's address typed into it.
    xdotool({"windowfocus", "--sync", mainWindow(quor)});
    for (const char* key : {"alt+v", "Down", "Down", "Down", "Return"}) {
      xdotool({"key", key});
      syncProgram();
    }
    QString web;
    ASSERT_TRUE(waitUntil(
        [&] {
          return !(web = windowsOf(quor.processId(), "^ミニマムWebブラウザー$").value(0)).isEmpty();
        },
        10000));
    xdotool({"mousemove", "--window", web, "90", "7", "click", "1"});
    syncProgram();
    xdotool({"windowfocus", "--sync", web});
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "20", QUrl::fromLocalFile(root + "/c/web/page.html").toString()});
    xdotool({"key", "Return"});
    // The window is made again for the engine's drawing surface: it is looked for anew.
    EXPECT_TRUE(waitUntil(
        [&] { return pageShown(windowsOf(quor.processId(), "^ミニマムWebブラウザー$").value(0)); },
        20000));
  });
}
