/*
 * Tests the two ways to change folder: a walk along a typed path through the folder tree, and the
 * refresh that brings file list, path box, caption, status text and preview to a folder. The walk
 * matches path parts against tree nodes and ends in the same refreshed views. Several tests
 * replace the file list's click handler to look at, or disturb, a refresh while it is running.
 * Folders are normally prepared before the window is first asked for, because that call builds and
 * loads it.
 */
#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "platform/os/fileinfo.h"
#include "support/listing_clock.h"

using quor::DirChange;
using quor::GoPath;

TEST(PathParts, SplitAsTheWalkReadsThem) {
  EXPECT_EQ(quor::pathParts("C:\\Windows\\System"), QStringList({"C:\\", "Windows", "System"}));
  EXPECT_EQ(quor::pathParts("C:\\Windows\\"), QStringList({"C:\\", "Windows"}));
  // An empty part ends the split, so "b" after the doubled backslash is dropped.
  EXPECT_EQ(quor::pathParts("C:\\a\\\\b"), QStringList({"C:\\", "a"}));
  EXPECT_EQ(quor::pathParts("C:\\"), QStringList({"C:\\"}));
  QString deep = "c:\\";
  for (int i = 0; i < 70; ++i) deep += QString("d%1\\").arg(i);
  // The drive and 60 folders are kept; the remaining 10 of the 70 levels are cut off.
  EXPECT_EQ(quor::pathParts(deep).size(), 61);
}

TEST_F(MainWindowTest, GoPathWalksUnreadLevelsWithoutCase) {
  drives_.mkdir(u'c', "Windows/System32");
  drives_.mkdir(u'c', "Windows/Fonts");
  drives_.mkdir(u'c', "Other");
  quor::Form1& f = window();
  const QString typed = "C:\\WINDOWS\\system32";
  GoPath(f, typed);
  EXPECT_EQ(typed, "C:\\WINDOWS\\system32");
  EXPECT_EQ(f.Dir1.Path(), "c:\\Windows\\System32");  // the tree's spelling
  ASSERT_NE(f.TV.DropHighlight(), nullptr);
  EXPECT_EQ(f.TV.DropHighlight()->Key(), "c:\\Windows\\System32");
  // Finding System32 made the walk read the children of Windows, so Fonts is in the tree as well.
  EXPECT_EQ(f.TV.find("c:\\Windows")->Children(), 2);  // read on the way
  EXPECT_EQ(f.Caption(), "Quor - c:\\Windows\\System32");
}

TEST_F(MainWindowTest, GoPathWithAFileShowsItsFolder) {
  drives_.mkdir(u'c', "pics/sub");
  drives_.write(u'c', "pics/photo.jpg", "x");
  quor::Form1& f = window();
  // The file name matches no folder node, so the walk stays at pics, the last part it found.
  GoPath(f, "c:\\pics\\photo.jpg");
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(f.TV.DropHighlight()->Key(), "c:\\pics");
}

TEST_F(MainWindowTest, GoPathSkipsAFolderTheTreeDoesNotShow) {
  drives_.mkdir(u'c', "top/.secret/inner");
  drives_.mkdir(u'c', "top/inner");
  drives_.mkdir(u'c', "top/other");
  quor::Form1& f = window();
  GoPath(f, "c:\\top\\.secret\\inner");
  // ".secret" matched nothing and was skipped; "inner" was found among top's children.
  EXPECT_EQ(f.Dir1.Path(), "c:\\top\\inner");
}

TEST_F(MainWindowTest, GoPathToNothingChangesNothing) {
  drives_.mkdir(u'c', "here");
  quor::Form1& f = window();
  GoPath(f, "c:\\here");
  // Counted after the first walk, since that one may add nodes itself; the failing walks below
  // must add none.
  const int nodes = f.TV.Count();
  GoPath(f, "c:\\nowhere\\at\\all");
  GoPath(f, "q:\\nodrive");
  GoPath(f, "");
  EXPECT_EQ(f.Dir1.Path(), "c:\\here");
  EXPECT_EQ(f.TV.Count(), nodes);
  EXPECT_EQ(f.TV.DropHighlight()->Key(), "c:\\here");
}

TEST_F(MainWindowTest, DirChangeOnAnEmptyFolder) {
  drives_.mkdir(u'c', "empty");
  quor::Form1& f = window();
  // Leftovers from an earlier file, a placed picture and a selected name, so that the clearing
  // below can be seen.
  f.MP.Move(10, 10, 50, 50);
  shared_.SelFile = "c:\\old.txt";
  DirChange(f, "c:\\empty");
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("not file find   c:\\empty内0のオブジェクト"));
  EXPECT_EQ(f.Bytes.Caption(), QStringLiteral("0ﾊﾞｲﾄ"));
  EXPECT_EQ(shared_.SelFile, "");
  EXPECT_EQ(f.MP.Width(), 0);
  EXPECT_EQ(f.MP.Left(), 0);
  EXPECT_EQ(f.RT.Text(), "");
  EXPECT_EQ(f.Info.Caption(),
            QStringLiteral("探査対象\r\nnot file find   c:\\empty内0のオブジェクト"));
}

TEST_F(MainWindowTest, DirChangeSelectsTheFirstFileBeforeTheCaption) {
  drives_.write(u'c', "files/b.jpg", QByteArray(10, 'x'));
  // 1536 bytes are 1.5 * 1024, shown as 1.5KB. This file is written second but listed first, so it
  // is the one selected.
  drives_.write(u'c', "files/a.jpg", QByteArray(1536, 'x'));
  quor::Form1& f = window();
  f.File1.setPattern("*.jpg");
  QStringList captionsAtClick;
  // The replacement must pass the click on to File1_Click, or the file would not be shown and the
  // texts checked below would not be set.
  f.File1.Click = [&] {
    captionsAtClick << f.Caption();
    f.File1_Click();
  };
  DirChange(f, "c:\\files");
  ASSERT_FALSE(captionsAtClick.isEmpty());
  EXPECT_NE(captionsAtClick.first(), "Quor - c:\\files");
  EXPECT_EQ(f.Caption(), "Quor - c:\\files");
  EXPECT_EQ(shared_.SelFile, "c:\\files\\a.jpg");
  EXPECT_EQ(f.Bytes.Caption(), "1.5KB");
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("c:\\files\\a.jpg   c:\\files内2のファイル"));
}

TEST_F(MainWindowTest, PathBoxListsTheFolderAndItsSubfolders) {
  drives_.mkdir(u'c', "Zeta");
  drives_.mkdir(u'c', "alpha");
  quor::Form1& f = window();
  DirChange(f, "c:\\");
  QStringList items;
  for (int i = 0; i < f.Combo2.ListCount(); ++i) items << f.Combo2.List(i);
  // Subfolders are sorted without regard to case, alpha before Zeta, and ".." is listed even at a
  // drive root.
  EXPECT_EQ(items, QStringList({"..", "c:\\", "c:\\alpha", "c:\\Zeta"}));
  EXPECT_EQ(f.Combo2.Text(), "c:\\");
  EXPECT_TRUE(f.Combo2.Visible());
}

TEST_F(MainWindowTest, DirChangeOnAVanishedFolderRefreshesThePrevious) {
  drives_.mkdir(u'c', "kept");
  drives_.write(u'c', "kept/one.bmp", "B");
  quor::Form1& f = window();
  f.File1.setPattern("*.bmp");
  DirChange(f, "c:\\kept");
  // The missing folder is not entered; the views end up on kept again with its first file
  // selected.
  DirChange(f, "c:\\vanished");
  EXPECT_EQ(f.Dir1.Path(), "c:\\kept");
  EXPECT_EQ(f.Caption(), "Quor - c:\\kept");
  EXPECT_EQ(shared_.SelFile, "c:\\kept\\one.bmp");
}

TEST_F(MainWindowTest, ReentrantDirChangeOnlySetsTheFolder) {
  drives_.mkdir(u'c', "first");
  drives_.mkdir(u'c', "second");
  drives_.write(u'c', "first/a.bmp", "B");
  quor::Form1& f = window();
  f.File1.setPattern("*.bmp");
  bool nested = false;
  f.File1.Click = [&] {
    // Only the first click starts the nested change; later clicks just pass through.
    if (!nested) {
      nested = true;
      DirChange(f, "c:\\second");  // arrives while the refresh runs
      EXPECT_EQ(f.Dir1.Path(), "c:\\second");
      // The nested call has moved the folder list only. The file list still shows first, because
      // the refresh already running is not started over.
      EXPECT_EQ(f.File1.Path(), "c:\\first");
    }
    f.File1_Click();
  };
  DirChange(f, "c:\\first");
  // The running refresh reads the folder list again in its later steps.
  EXPECT_EQ(f.Caption(), "Quor - c:\\second");
  EXPECT_EQ(f.Combo2.Text(), "c:\\second");
  // The flag must be down again at the end, or later folder changes would be taken for nested
  // ones.
  EXPECT_FALSE(shared_.DirBusy);
}

TEST_F(MainWindowTest, DirChangeShowsTheFirstFileOnceAndAsksOnce) {
  // 100 bytes times 2048 make 204,800, large enough for the question; the text box must later hold
  // that same length.
  drives_.write(u'c', "logs/a_large.log", (QByteArray(99, 'a') + '\n').repeated(2048));
  drives_.write(u'c', "logs/b.log", "b");
  quor::Form1& f = window();
  f.Combo1.setListIndex(14);  // all files: a large file is asked about before it is read
  // Clears whatever the filter change may have shown, so that the message count covers the folder
  // change alone.
  script_.clearTranscript();
  // One answer is queued for the one expected question; scriptDone at the end shows that it was
  // used.
  script_.answer(forms::vbYes);
  int clicks = 0;
  f.File1.Click = [&] {
    ++clicks;
    f.File1_Click();
  };
  DirChange(f, "c:\\logs");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(script_.messages().size(), 1);
  EXPECT_EQ(f.RT.Text().size(), 204800);
  EXPECT_TRUE(script_.scriptDone());
}

TEST_F(MainWindowTest, DirChangeSelectsTheFirstFileAgainAfterAMoveDuringThePreview) {
  drives_.write(u'c', "two/a.bmp", "A");
  drives_.write(u'c', "two/b.bmp", "B");
  quor::Form1& f = window();
  f.File1.setPattern("*.bmp");
  QStringList selected;
  f.File1.Click = [&] {
    selected << f.File1.FileName();
    // Setting the index fires a nested click for b.bmp before the outer one goes on. The refresh
    // then finds the selection moved and picks the first file again, hence a, b, a. The size check
    // keeps the later clicks from moving it once more.
    if (selected.size() == 1) f.File1.setListIndex(1);  // the user moves on while it yields
    f.File1_Click();
  };
  DirChange(f, "c:\\two");
  EXPECT_EQ(selected, QStringList({"a.bmp", "b.bmp", "a.bmp"}));
  EXPECT_EQ(shared_.SelFile, "c:\\two\\a.bmp");
}

TEST_F(MainWindowTest, AFolderChangeReadsEachFolderOnce) {
  // Folders written just now: their readings are not kept beyond the change, yet shared in it.
  const FrozenListingClock clock;
  for (const char* name : {"big/a.bmp", "big/b.bmp", "big/c.txt"}) drives_.write(u'c', name, "B");
  drives_.mkdir(u'c', "big/inner");
  quor::Form1& f = window();
  f.File1.setPattern("*.bmp");
  // The counter keeps running across tests, so only differences from this value mean anything.
  const uint64_t before = os::folderReadings();
  quor::GoPath(f, "c:\\big");
  EXPECT_EQ(f.File1.ListCount(), 2);
  EXPECT_EQ(f.Combo2.ListCount(), 3);  // "..", the folder, its subfolder
  // The walk reads the root; the folder list and the file list share one reading of big.
  EXPECT_EQ(os::folderReadings() - before, 2u);
  drives_.write(u'c', "big/d.bmp", "B");
  DirChange(f, "c:\\big");
  // a, b and the new d match the pattern and c.txt does not. Seeing d takes a fresh reading of
  // big, the third in all, which the file list and the folder list share again.
  EXPECT_EQ(f.File1.ListCount(), 3);
  EXPECT_EQ(os::folderReadings() - before, 3u);
}
