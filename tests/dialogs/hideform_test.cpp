/*
 * Drives the folder and file search form: searches over real trees on the test drive, its three
 * sort orders, quick find, applying and opening an entry, and its layout. search() sets the
 * folder, target and sub-folder switch, presses the button and reads the list when the press
 * returns. A search walks first and then sorts, reporting both through the caption of one label;
 * several tests hook that label's Change to look at the list or to act in the middle of the work.
 * Entries end in "<D>" for a folder and "<F>" for a file, and the closing caption counts both
 * kinds.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "dialogs/hideform.h"
#include "mainwin/mainwin_fixture.h"
#include "platform/forms/listcontrol.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "support/qstring_printer.h"
#include "support/scratch_trees.h"
#include "support/stub_opener.h"
#include "url_recorder.h"

namespace {

// The search tool over drive c:, with the main window it reports to.
class SearchToolTest : public MainWindowTest {
 protected:
  // Built and loaded on first use and then kept, so a test's later searches run on the same form.
  // After an Unload it is not loaded again, which lets a test ask loaded() afterwards.
  quor::HideForm& tool() {
    if (!tool_) {
      tool_ = std::make_unique<quor::HideForm>(window());
      tool_->Load();
    }
    return *tool_;
  }
  // Runs a search from a folder: target 1 folders, 2 files, 3 both.
  QStringList search(const QString& folder, int target, bool subfolders) {
    // The press comes last, as it runs the whole search with these settings: List1 is read as soon
    // as it returns.
    tool().Dir1.setPath(folder);
    (target == 1 ? tool().Option1 : target == 2 ? tool().Option2 : tool().Option3).setValue(true);
    tool().Check1.setValue(subfolders ? 1 : 0);
    tool().Command1.press();
    return tool().List1.items();
  }
  static QStringList sortedLikeTheList(QStringList entries) {
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return forms::compareListText(a, b) < 0; });
    return entries;
  }
  // Counts backslashes, the one before the mark included: "c:\top\<D>" gives 2, while
  // "c:\top\A\<D>" and "c:\top\z.txt\<F>" give 3.
  static int depth(const QString& entry) { return static_cast<int>(entry.count(u'\\')); }
  std::unique_ptr<quor::HideForm> tool_;
};

}  // namespace

TEST_F(SearchToolTest, WalksBreadthFirstIntoEveryFolderBeforeSorting) {
  for (const char* f : {"top/z.txt", "top/A/a.txt", "top/A/sub/deep.txt", "top/b/b.txt"})
    drives_.write(u'c', f);
  QStringList beforeSort;
  // The first sort caption appears when the walk is over and the list is still in walk order, so
  // that is the moment to copy it. isEmpty() keeps later progress captions from replacing the copy
  // with a sorted list.
  tool().Label3.Change = [&] {
    if (beforeSort.isEmpty() && tool().Label3.Caption().startsWith("Serch file Sorted >"))
      beforeSort = tool().List1.items();
  };
  const QStringList sorted = search("c:\\top", 3, true);
  ASSERT_EQ(beforeSort.size(), 8);
  EXPECT_EQ(beforeSort.first(), "c:\\top\\<D>");
  // Level by level: no entry comes before one of a higher level.
  for (int i = 1; i < beforeSort.size(); ++i)
    EXPECT_LE(depth(beforeSort[i - 1]), depth(beforeSort[i])) << beforeSort.join(" ").toStdString();
  EXPECT_EQ(sorted,
            QStringList({"c:\\top\\<D>", "c:\\top\\A\\<D>", "c:\\top\\A\\a.txt\\<F>",
                         "c:\\top\\A\\sub\\<D>", "c:\\top\\A\\sub\\deep.txt\\<F>",
                         "c:\\top\\b\\<D>", "c:\\top\\b\\b.txt\\<F>", "c:\\top\\z.txt\\<F>"}));
  EXPECT_EQ(tool().Label3.Caption(), "検索完了 8のオブジェクト 内ディレクトリ4  ファイル4");
  EXPECT_EQ(tool().List1.ListIndex(), 0);
  EXPECT_TRUE(tool().Command1.Enabled());
  EXPECT_TRUE(tool().Check2.Enabled());  // stays enabled after the first search
}

TEST_F(SearchToolTest, TargetsSubfoldersAndTheDriveRoot) {
  for (const char* f : {"x.txt", "d/y.txt", "d/e/z.txt"}) drives_.write(u'c', f);
  // Files only: no folder entry, so the walk stays in the start folder.
  EXPECT_EQ(search("c:\\", 2, true), QStringList({"c:\\<D>", "c:\\x.txt\\<F>"}));
  EXPECT_EQ(tool().Label3.Caption(), "検索完了 2のオブジェクト 内ディレクトリ1  ファイル1");
  // Folders without sub-folders: the start folder only; its entry counts as a folder.
  EXPECT_EQ(search("c:\\d\\e", 1, false), QStringList({"c:\\d\\e\\<D>"}));
  EXPECT_EQ(tool().Label3.Caption(), "検索完了 1のオブジェクト 内ディレクトリ1  ファイル0");
  EXPECT_EQ(search("c:\\", 1, true), QStringList({"c:\\<D>", "c:\\d\\<D>", "c:\\d\\e\\<D>"}));
}

TEST_F(SearchToolTest, ListsHiddenSystemLinksAndSpecialFilesButNeverFollowsLinks) {
  drives_.write(u'c', "t/.hidden.txt");
  drives_.write(u'c', "t/sys.txt");
  drives_.mkdir(u'c', "t/.dot");
  os::setAttr("c:\\t\\sys.txt", os::attrSystem | os::attrArchive);
  // The link leads back to "t", so a walk that followed it would go round through ".dot" and "up"
  // again and again.
  ASSERT_EQ(symlink("..", QFile::encodeName(drives_.host(u'c', "t/.dot/up")).constData()), 0);
  // Opening a FIFO for reading waits for a writer, and none exists: a search that opened it would
  // hang.
  ASSERT_EQ(mkfifo(QFile::encodeName(drives_.host(u'c', "t/pipe")).constData(), 0600), 0);
  const QStringList found = search("c:\\t", 3, true);
  // The link is listed as a folder but not walked; the FIFO is listed, never opened.
  EXPECT_EQ(found, sortedLikeTheList({"c:\\t\\<D>", "c:\\t\\.dot\\<D>", "c:\\t\\.dot\\up\\<D>",
                                      "c:\\t\\.hidden.txt\\<F>", "c:\\t\\pipe\\<F>",
                                      "c:\\t\\sys.txt\\<F>"}));
}

TEST_F(SearchToolTest, ClosingTheWindowDuringASearchEndsIt) {
  for (int i = 0; i < 20; ++i) drives_.write(u'c', QString("f/%1.txt").arg(i));
  int changesAfterClose = 0;
  bool closed = false;
  // The handler only queues the close. It runs when the search next processes events, so Unload
  // happens inside the walk, and the search must notice it on return from the yield.
  tool().Label3.Change = [&] {
    if (closed) ++changesAfterClose;
    if (!closed && tool().Label3.Caption().startsWith("directory/")) {
      // The close box during a yield of the walk.
      QTimer::singleShot(0, [&] {
        closed = true;
        tool().Unload(forms::vbFormControlMenu);
      });
      // The search yields once a frame of work has passed: this name takes that long.
      QTest::qSleep(40);
    }
  };
  search("c:\\f", 2, false);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(tool().loaded());
  EXPECT_EQ(changesAfterClose, 0);
  // A finished search would list 21 entries, the start folder and 20 files.
  EXPECT_LT(tool().List1.ListCount(), 21);
}

namespace {
struct SortCase {
  int order;  // 4 name, 5 folders first, 6 files first
  QStringList entries, sorted, progress;
  const char* summary;
};
}  // namespace

TEST_F(SearchToolTest, SortsInEachOrderWithItsProgressValues) {
  // By name and folders first both give a, b, C here, because the one folder also comes first by
  // name. Those two cases differ only in their progress values.
  const QStringList mixed = {"c:\\b.txt\\<F>", "c:\\a\\<D>", "c:\\C.txt\\<F>"};
  const QStringList folders = {"c:\\z\\<D>", "c:\\<D>", "c:\\m\\<D>"};
  // Values as the label reports its changes: the 75 written after the first group's first
  // entry repeats the last value of the split, so it raises no change of its own.
  const QStringList split = {"16.6666666666667", "33.3333333333333", "50",
                             "58.3333333333333", "66.6666666666667", "75"};
  // With three entries the name order moves in six steps of 100 / 6. The other two orders climb by
  // 100 / 6 to 50 and by 25 / 3 to 75, then go on group by group. The values needn't rise: files
  // first drops from 87.5 to 83.33.
  const SortCase cases[] = {
      {4,
       mixed,
       {"c:\\a\\<D>", "c:\\b.txt\\<F>", "c:\\C.txt\\<F>"},
       {"16.6666666666667", "33.3333333333333", "50", "66.6666666666667", "83.3333333333333",
        "100"},
       "検索完了 3のオブジェクト 内ディレクトリ1  ファイル2"},
      {5,
       mixed,
       {"c:\\a\\<D>", "c:\\b.txt\\<F>", "c:\\C.txt\\<F>"},
       split + QStringList{"83.3333333333333", "100"},
       "検索完了 3のオブジェクト 内ディレクトリ1  ファイル2"},
      {6,
       mixed,
       {"c:\\b.txt\\<F>", "c:\\C.txt\\<F>", "c:\\a\\<D>"},
       split + QStringList{"87.5", "83.3333333333333"},
       "検索完了 3のオブジェクト 内ディレクトリ1  ファイル2"},
      // Files first with folders only: the values pass 100.
      {6,
       folders,
       {"c:\\<D>", "c:\\m\\<D>", "c:\\z\\<D>"},
       split + QStringList{"83.3333333333333", "100", "116.666666666667"},
       "検索完了 3のオブジェクト 内ディレクトリ3  ファイル0"},
  };
  for (const SortCase& c : cases) {
    for (const QString& e : c.entries) tool().List1.AddItem(e);
    QStringList progress;
    tool().Label3.Change = [&] {
      const QString text = tool().Label3.Caption();
      // The fixed part of the caption is 19 characters long; what follows is the number and one
      // closing character, which is cut off.
      if (text.startsWith("Serch file Sorted >")) progress << text.mid(19).chopped(1);
    };
    // Choosing the order runs the sort.
    forms::OptionButton& option = c.order == 4   ? tool().Option4
                                  : c.order == 5 ? tool().Option5
                                                 : tool().Option6;
    // The last case asks for the order that the one before it left chosen. Setting a chosen option
    // again would be no change and start no sort, so the sort is called directly.
    if (option.Value())
      tool().SortResults();
    else
      option.setValue(true);
    EXPECT_EQ(tool().List1.items(), c.sorted) << c.order;
    EXPECT_EQ(progress, c.progress) << c.order;
    EXPECT_EQ(tool().Label3.Caption(), c.summary);
    EXPECT_EQ(tool().SorList.ListCount(), 0);
    tool().List1.Clear();
  }
  // On an empty list nothing changes.
  tool().Label3.setCaption("before");
  tool().Option4.setValue(true);
  EXPECT_EQ(tool().Label3.Caption(), "before");
}

TEST_F(SearchToolTest, QuickFindSelectsTheFirstEntryInAnyCase) {
  for (const char* e : {"c:\\data\\<D>", "c:\\Data\\x.txt\\<F>", "c:\\zz\\<D>"})
    tool().List1.AddItem(e);
  // Setting the text runs the find, which takes the first entry that begins with it: "c:\da" fits
  // entries 0 and 1 and selects 0.
  tool().Text1.setText("C:\\DATA\\X");
  EXPECT_EQ(tool().List1.ListIndex(), 1);
  tool().Text1.setText("c:\\da");
  EXPECT_EQ(tool().List1.ListIndex(), 0);
  tool().Text1.setText("c:\\none");
  EXPECT_EQ(tool().List1.ListIndex(), -1);
  // An emptied box begins no entry in particular: nothing is selected.
  tool().Text1.setText("c:\\da");
  // "c:\da" has just selected an entry, so -1 here can only come from emptying the box.
  tool().Text1.setText("");
  EXPECT_EQ(tool().List1.ListIndex(), -1);
}

TEST_F(SearchToolTest, EnterStartsASearchFromAnyControl) {
  drives_.write(u'c', "e/one.txt");
  tool().Dir1.setPath("c:\\e");
  tool().Option3.setValue(true);
  tool().Show();
  QApplication::setActiveWindow(tool().window());
  tool().Text1.widget()->setFocus();
  QTest::keyClick(tool().Text1.widget(), Qt::Key_Return);
  EXPECT_EQ(tool().List1.items(), QStringList({"c:\\e\\<D>", "c:\\e\\one.txt\\<F>"}));
}

TEST_F(SearchToolTest, ApplyAndOpenTheSelectedEntry) {
  drives_.write(u'c', "p/q/r.txt");
  search("c:\\p", 3, true);
  auto select = [&](const QString& entry) {
    // FindString matches by beginning, so a path without its "<F>" mark still finds the entry.
    tool().List1.setListIndex(tool().List1.FindString(entry));
  };
  // Nothing selected.
  tool().List1.setListIndex(-1);
  tool().Command2.press();
  tool().Command3.press();
  EXPECT_EQ(script_.messages(), QStringList({"選択されていません", "選択されていません"}));
  // To the main window's current folder only; then to the tool's own start folder.
  const QString caption = window().Caption();
  select("c:\\p\\q\\<D>");
  tool().Command2.press();
  EXPECT_EQ(window().Dir1.Path(), "c:\\p\\q");
  EXPECT_EQ(window().Caption(), caption);
  tool().Combo1.setListIndex(2);
  tool().Command2.press();
  EXPECT_EQ(tool().Label1.Caption(), "c:\\p\\q\\");
  // A file entry cannot become a folder: told, nothing changes.
  script_.clearTranscript();
  select("c:\\p\\q\\r.txt");
  tool().Command2.press();
  EXPECT_EQ(script_.messages().size(), 1u);
  EXPECT_EQ(tool().Label1.Caption(), "c:\\p\\q\\");
  // Open: a folder in the file manager, a file with its default program.
  testing_support::StubOpener opener(drives_.root());
  select("c:\\p\\q\\<D>");
  tool().Command3.press();
  EXPECT_EQ(opener.waitFor(1), QStringList({drives_.host(u'c', "p/q")}));
  select("c:\\p\\q\\r.txt");
  // Takes over "file" addresses from here to the end of the test, so the file's path is recorded
  // and no program starts.
  UrlRecorder desktop;
  tool().Command3.press();
  EXPECT_EQ(desktop.opened, QStringList({drives_.host(u'c', "p/q/r.txt")}));
}

TEST_F(SearchToolTest, LayoutKeepsTheMinimumSize) {
  tool().Show();
  // Both sizes are below the minimum and end up as 5700 x 4500. The list then gets 5700 - 360 =
  // 5340, and the rows beneath it are placed from its bottom edge.
  tool().setWidth(3000);
  tool().setHeight(2000);
  EXPECT_EQ(tool().Width(), 5700);
  EXPECT_EQ(tool().Height(), 4500);
  EXPECT_EQ(tool().List1.Width(), 5700 - 3 * 120);
  EXPECT_EQ(tool().Text1.Top(), tool().List1.Top() + tool().List1.Height() + 60);
  EXPECT_EQ(tool().Command3.Top(), tool().Text1.Top() + tool().Text1.Height() + 60);
  EXPECT_EQ(tool().Combo1.Top(), tool().Command2.Top() + 30);
}

TEST_F(SearchToolTest, NoSecondSortOrSearchWhileASortYieldsAndFastModeHidesTheList) {
  for (int i = 0; i < 30; ++i) tool().List1.AddItem(QString("c:\\%1.txt\\<F>").arg(29 - i));
  bool tried = false;
  tool().Label3.Change = [&] {
    if (tried || !tool().Label3.Caption().startsWith("Serch file Sorted >")) return;
    // Set before the calls below, because they can change the caption and enter this handler
    // again.
    tried = true;
    tool().Command1.press();  // still enabled during a sort from an option button
    tool().SortResults();
    tool().Check2.setEnabled(true);
    tool().Check2.setValue(1);
    EXPECT_FALSE(tool().List1.Visible());
  };
  tool().Option6.setValue(true);
  EXPECT_TRUE(tried);
  // Still 30: the nested press and sort neither emptied the list nor added entries twice.
  EXPECT_EQ(tool().List1.ListCount(), 30);
  EXPECT_EQ(tool().List1.List(0), "c:\\0.txt\\<F>");
  EXPECT_EQ(tool().Label3.Caption(), "検索完了 30のオブジェクト 内ディレクトリ0  ファイル30");
  EXPECT_EQ(tool().Check2.Value(), 0);  // the end of the sort shows the list again
  EXPECT_TRUE(tool().List1.Visible());
}

TEST_F(SearchToolTest, SpecialFilesAreNeverOpened) {
  drives_.mkdir(u'c', "s");
  ASSERT_EQ(mkfifo(QFile::encodeName(drives_.host(u'c', "s/pipe")).constData(), 0600), 0);
  search("c:\\s", 2, false);
  UrlRecorder desktop;
  tool().List1.setListIndex(tool().List1.FindString("c:\\s\\pipe"));
  tool().Command3.press();
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(script_.messages().size(), 1u);
}

TEST_F(SearchToolTest, WithoutSubfoldersOnlyTheStartFolderIsListed) {
  for (const char* f : {"top/z.txt", "top/A/a.txt", "top/A/sub/deep.txt", "top/b/b.txt"})
    drives_.write(u'c', f);
  EXPECT_EQ(search("c:\\top", 3, false), QStringList({"c:\\top\\<D>", "c:\\top\\A\\<D>",
                                                      "c:\\top\\b\\<D>", "c:\\top\\z.txt\\<F>"}));
  EXPECT_EQ(search("c:\\top", 1, false),
            QStringList({"c:\\top\\<D>", "c:\\top\\A\\<D>", "c:\\top\\b\\<D>"}));
}

TEST_F(SearchToolTest, ListsButNeverWalksOtherFileSystemsAndDrives) {
  drives_.write(u'c', "top/a.txt");
  // The mount comes before the file is written, so "inside.txt" lies on the other file system and
  // not in the folder beneath it.
  const testing_support::ScratchMount scratch(drives_.host(u'c', "top/mnt"));
  SKIP_UNLESS_MOUNTED(scratch);
  drives_.write(u'c', "top/mnt/inside.txt");
  const testing_support::ScratchMount proc(drives_.host(u'c', "top/proc"), "proc");
  SKIP_UNLESS_MOUNTED(proc);
  drives_.write(u'c', "top/dd/photo.txt");
  // Drive d: is laid over a folder inside the searched tree; reload() makes the drive table take
  // up the new value.
  qputenv("QUOR_DRIVES", (QStringLiteral("c=") + drives_.host(u'c') + QStringLiteral(";d=") +
                          drives_.host(u'c', "top/dd"))
                             .toLocal8Bit());
  os::DriveTable::reload();
  // "dd", "mnt" and "proc" each appear as a folder entry with nothing below, so neither
  // "photo.txt" nor "inside.txt" is found.
  EXPECT_EQ(search("c:\\top", 3, true),
            QStringList({"c:\\top\\<D>", "c:\\top\\a.txt\\<F>", "c:\\top\\dd\\<D>",
                         "c:\\top\\mnt\\<D>", "c:\\top\\proc\\<D>"}));
  EXPECT_EQ(tool().Label3.Caption(), "検索完了 5のオブジェクト 内ディレクトリ4  ファイル1");
}

TEST_F(SearchToolTest, FindsEverythingOfATreeDeeperThanAnyPath) {
  constexpr int kLevels = 3000;
  // 3000 levels of "/d" make a host path over 6000 bytes, beyond the 4096 Linux takes in one call,
  // so the walk can't reach the lower folders by full path.
  const int files = testing_support::makeDeepTree(drives_.host(u'c', "deep"), kLevels, "d", 1000);
  const QStringList found = search("c:\\deep", 3, true);
  EXPECT_EQ(found.size(), 1 + kLevels + files);
  EXPECT_EQ(tool().Label3.Caption(),
            QStringLiteral("検索完了 %1のオブジェクト 内ディレクトリ%2  ファイル%3")
                .arg(1 + kLevels + files)
                .arg(1 + kLevels)
                .arg(files));
  // No check above leaves the test early, so the tree is removed even when one fails.
  testing_support::removeDeepTree(drives_.host(u'c', "deep"));
}

TEST_F(SearchToolTest, ASummaryOfAWalkThatCouldNotReadAFolderSaysSoUnprivileged) {
  for (const char* f : {"top/a.txt", "top/shut/secret.txt", "top/open/b.txt"})
    drives_.write(u'c', f);
  const QByteArray shut = QFile::encodeName(drives_.host(u'c', "top/shut"));
  ASSERT_EQ(chmod(shut.constData(), 0), 0);
  // "shut" itself is listed and only its contents are missing: "top", "a.txt", "open", "b.txt" and
  // "shut" make 5.
  EXPECT_EQ(search("c:\\top", 3, true).size(), 5);
  EXPECT_EQ(tool().Label3.Caption(),
            QStringLiteral("検索完了 5のオブジェクト 内ディレクトリ3  ファイル2"
                           "（読み取れないフォルダ1個の中は含まれていません）"));
  chmod(shut.constData(), 0755);
}

// Run once more under LC_ALL=C (tests/cmake/dialogs.cmake): a collator of the process's
// locale would then sort by code point, "1.txt" before the start entry and "adir2" before
// "Adir".
TEST_F(SearchToolTest, SortsInJapaneseOrderWhateverTheProcessLocale) {
  for (const char* f : {"t/1.txt", "t/b.txt", "t/Adir/x.txt", "t/adir2/y.txt", "t/_u.txt"})
    drives_.write(u'c', f);
  // Folders and files are mixed in one order: "_" stands before the "<" of the start entry, digits
  // follow it, and letters come last whatever their case.
  EXPECT_EQ(search("c:\\t", 3, false),
            QStringList({"c:\\t\\_u.txt\\<F>", "c:\\t\\<D>", "c:\\t\\1.txt\\<F>",
                         "c:\\t\\Adir\\<D>", "c:\\t\\adir2\\<D>", "c:\\t\\b.txt\\<F>"}));
}
