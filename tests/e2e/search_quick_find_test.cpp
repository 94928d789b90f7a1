// The real program's search tool: a quick-find box emptied by the user selects no entry, so
// opening then says nothing is selected instead of opening the first entry.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include "session.h"
#include "support/stub_opener.h"

namespace {

using e2e::xdotool;

// Points of the search tool at its design size.
constexpr int kBoth[] = {171, 88}, kQuickFind[] = {100, 477}, kOpen[] = {282, 503};

void clickIn(const QString& window, const int (&at)[2]) {
  xdotool({"mousemove", "--window", window, QString::number(at[0]), QString::number(at[1]), "click",
           "1"});
}

}  // namespace

TEST(SearchQuickFind, AnEmptiedBoxSelectsNoEntry) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  for (const char* f : {"data/a.txt", "data/b.txt"}) e2e::writeFile(c + "/" + f, "x");
  testing_support::StubOpener opener(root.path());
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c)) << quor.output().toStdString();
  quor.key("ctrl+s");
  const QString tool = e2e::waitForWindow("フォルダ/ファイル検索ﾂｰﾙ");
  ASSERT_FALSE(tool.isEmpty());
  clickIn(tool, kBoth);
  xdotool({"windowfocus", "--sync", tool});
  xdotool({"key", "Return"});
  // The quick find selects a file once the search has listed it; emptied, it selects none.
  clickIn(tool, kQuickFind);
  xdotool({"type", "--delay", "20", "c:\\data\\b"});
  xdotool({"key", "ctrl+a", "BackSpace"});
  clickIn(tool, kOpen);
  const QString box = e2e::waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty()) << opener.recorded().join(' ').toStdString();
  EXPECT_TRUE(opener.recorded().isEmpty());
  xdotool({"windowfocus", "--sync", box});
  xdotool({"key", "Return"});
}
