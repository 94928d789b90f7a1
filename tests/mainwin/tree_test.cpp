/*
 * Exercises the drive and folder tree, which reads folders from disk as nodes are expanded. A
 * node's key is its path, and a folder known to have subfolders holds a placeholder child whose
 * key is that path with a backslash in front, such as "\c:\B". Expanding puts the real subfolders
 * in its place, collapsing restores it, and a click makes the folder current in the lists, the
 * caption and the highlight. Folders that start-up must see are created before the first window()
 * call.
 */
#include <QTreeWidget>

#include "core/navigation.h"

#include "mainwin_fixture.h"
#include "platform/os/appfolder.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"

using quor::Form1;

namespace {

// Drives c: and d: are ready and a: has no medium. The constructor adds a: so that it exists
// before window() builds the tree.
class ThreeDrives : public MainWindowTest {
 protected:
  ThreeDrives() : MainWindowTest(QStringLiteral("cd")) { drives_.addMissingDrive(u'a'); }
};

}  // namespace

// Drives come in letter order. The Windows folder is what gives c: its placeholder, listed
// directly after the drive.
TEST_F(ThreeDrives, StartUpShowsOneNodePerDrive) {
  drives_.mkdir(u'c', "Windows");
  Form1& f = window();
  EXPECT_EQ(orderKeys(), QStringList({"a:\\", "c:\\", "\\c:\\", "d:\\"}));
  EXPECT_EQ(f.TV.find("c:\\")->Text(), "(c:)");
  EXPECT_EQ(f.TV.find("a:\\")->Children(), 0);  // no medium: no placeholder
  EXPECT_EQ(f.TV.find("d:\\")->Children(), 0);  // nothing below its root
  EXPECT_EQ(f.TV.find("c:\\")->Image(), 5);
}

TEST(TreeProcedures, PathHelpersAndDriveTexts) {
  EXPECT_EQ(Form1::PathTail("C:\\dir\\file.txt"), "file.txt");
  EXPECT_EQ(Form1::PathTail("file.txt"), "file.txt");
  EXPECT_EQ(Form1::PathTail("C:\\dir\\"), "");
  EXPECT_EQ(Form1::PathTail(""), "");
  EXPECT_EQ(Form1::PlusEn("c:\\"), "c:\\");
  EXPECT_EQ(Form1::PlusEn("c:\\dir"), "c:\\dir\\");
  EXPECT_EQ(Form1::PlusEn(""), "\\");
  EXPECT_EQ(Form1::DirName("c:\\a\\Name"), "Name");
  EXPECT_EQ(Form1::DriveKey("c: [SYSTEM]"), "c:\\");
  EXPECT_EQ(Form1::DriveText("c: [SYSTEM]"), "(c: [SYSTEM])");
  // Pairs of drive type and image number; types outside the known range, such as 6 and 9, get
  // image 0.
  const int images[][2] = {{0, 0}, {1, 5}, {2, 4}, {3, 5}, {4, 4}, {5, 2}, {6, 0}, {9, 0}};
  for (const auto& row : images) EXPECT_EQ(Form1::DriveImageNum(row[0]), row[1]) << row[0];
}

TEST_F(MainWindowTest, ExpandSortsWithoutCaseAndAddsPlaceholdersAfterTheRun) {
  drives_.mkdir(u'c', "B/inner");
  drives_.mkdir(u'c', "a");
  drives_.mkdir(u'c', "C/deep");
  drives_.write(u'c', "x.txt");
  Form1& f = window();
  forms::Node* c = f.TV.find("c:\\");
  c->setExpanded(true);
  EXPECT_EQ(childKeys(*c), QStringList({"c:\\a", "c:\\B", "c:\\C"}));
  EXPECT_EQ(f.TV.find("c:\\B")->Text(), "B");
  EXPECT_EQ(f.TV.find("c:\\a")->Image(), 1);
  EXPECT_EQ(f.TV.find("c:\\a")->SelectedImage(), 3);
  // The run of children first, then the placeholders of those with subfolders.
  EXPECT_EQ(orderKeys(), QStringList({"c:\\", "c:\\a", "c:\\B", "c:\\C", "\\c:\\B", "\\c:\\C"}));
  EXPECT_EQ(f.TV.find("\\c:\\B")->Text(), " ");
}

TEST_F(MainWindowTest, HiddenFoldersOnlyWithTheSettingAndSystemFoldersNever) {
  drives_.mkdir(u'c', "shown");
  drives_.mkdir(u'c', ".hidden");
  drives_.mkdir(u'c', "system");
  os::setAttr("c:\\system", os::attrSystem);
  Form1& f = window();
  forms::Node* c = f.TV.find("c:\\");
  c->setExpanded(true);
  EXPECT_EQ(childKeys(*c), QStringList({"c:\\shown"}));
  c->setExpanded(false);
  // The setting takes effect when a folder is read, hence the collapse before it and the new
  // expansion after it.
  shared_.HideDirectory = 1;
  c->setExpanded(true);
  EXPECT_EQ(childKeys(*c), QStringList({"c:\\.hidden", "c:\\shown"}));
  EXPECT_EQ(f.TV.find("c:\\.hidden")->Image(), 6);
  EXPECT_EQ(f.TV.find("c:\\.hidden")->SelectedImage(), 7);
}

TEST_F(MainWindowTest, ExpansionFindingNothingKeepsThePlaceholder) {
  drives_.mkdir(u'c', "only/.hidden");
  Form1& f = window();
  f.TV.find("c:\\")->setExpanded(true);
  forms::Node* only = f.TV.find("c:\\only");
  EXPECT_EQ(only->Children(), 0);  // the probe counts what the expansion lists
  drives_.mkdir(u'c', "only/later");
  f.TV_NodeClick(*only);  // a leaf that gained a subfolder gets a placeholder
  ASSERT_EQ(only->Children(), 1);
  // Removed between the click and the expansion, so the placeholder announces a subfolder that the
  // disk no longer has.
  QDir(drives_.host(u'c', "only/later")).removeRecursively();
  only->setExpanded(true);
  EXPECT_EQ(childKeys(*only), QStringList({"\\c:\\only"}));
}

TEST_F(MainWindowTest, CollapseForgetsAndReExpandReadsAnew) {
  drives_.mkdir(u'c', "one/inner");
  Form1& f = window();
  forms::Node* c = f.TV.find("c:\\");
  c->setExpanded(true);
  f.TV.find("c:\\one")->setExpanded(true);
  EXPECT_EQ(orderKeys(), QStringList({"c:\\", "c:\\one", "c:\\one\\inner"}));
  // Collapsing the drive drops its whole subtree, including the expanded level below. The drive's
  // own node survives, so c stays usable, but nodes beneath it must be looked up again.
  c->setExpanded(false);
  EXPECT_EQ(orderKeys(), QStringList({"c:\\", "\\c:\\"}));
  drives_.mkdir(u'c', "two");
  c->setExpanded(true);
  EXPECT_EQ(childKeys(*c), QStringList({"c:\\one", "c:\\two"}));
}

TEST_F(MainWindowTest, NodeExpandMakesTheExpandedFolderCurrent) {
  drives_.mkdir(u'c', "top/sub");
  drives_.write(u'c', "top/file.bmp", "BM");
  Form1& f = window();
  // With this flag expansion alone moves the current folder; no click is involved.
  shared_.NodeExpand = true;
  f.TV.find("c:\\")->setExpanded(true);
  f.TV.find("c:\\top")->setExpanded(true);
  EXPECT_EQ(f.Dir1.Path(), "c:\\top");
  EXPECT_EQ(f.Caption(), "Quor - c:\\top");
  EXPECT_EQ(f.TV.DropHighlight(), f.TV.find("c:\\top"));
  EXPECT_EQ(f.Combo2.List(1), "c:\\top");
}

TEST_F(MainWindowTest, ClickMakesTheFolderCurrent) {
  drives_.mkdir(u'c', "pics");
  drives_.write(u'c', "pics/b.bmp", QByteArray(1536, 'x'));
  drives_.write(u'c', "pics/a.bmp", QByteArray(1023, 'x'));
  Form1& f = window();
  f.TV.find("c:\\")->setExpanded(true);
  f.TV_NodeClick(*f.TV.find("c:\\pics"));
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(f.File1.Path(), "c:\\pics");
  // The first file in name order is selected, although b.bmp was written first. The sizes differ
  // so that the caption shows which file was measured.
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\a.bmp");
  EXPECT_EQ(f.Bytes.Caption(), QStringLiteral("1023ﾊﾞｲﾄ"));
  EXPECT_EQ(f.Caption(), "Quor - c:\\pics");
  EXPECT_EQ(f.makedir.Caption(), QStringLiteral("c:\\picsに新しいフォルダを作成"));
  EXPECT_EQ(f.TV.DropHighlight(), f.TV.find("c:\\pics"));
}

TEST_F(MainWindowTest, ClickOnAVanishedFolderRebuildsTheTree) {
  drives_.mkdir(u'c', "gone");
  Form1& f = window();
  f.TV.find("c:\\")->setExpanded(true);
  QDir(drives_.host(u'c', "gone")).removeRecursively();
  f.TV_NodeClick(*f.TV.find("c:\\gone"));
  // With its one folder gone, the rebuilt drive node has no placeholder either.
  EXPECT_EQ(orderKeys(), QStringList({"c:\\"}));
}

class NotReadyDrive : public MainWindowTest {
 protected:
  NotReadyDrive() : MainWindowTest(QStringLiteral("c")) { drives_.addMissingDrive(u'e'); }
};

TEST_F(NotReadyDrive, RetryThenCancelReturnsToTheShownFolder) {
  drives_.mkdir(u'c', "home");
  Form1& f = window();
  quor::GoPath(f, "c:\\home");
  ASSERT_EQ(f.Dir1.Path(), "c:\\home");
  // Answers are queued before the click because the handler asks while it runs. Retry makes it try
  // the drive again, which fails and asks a second time; Cancel then ends the loop, giving two
  // boxes in the transcript.
  script_.answer(forms::vbRetry).answer(forms::vbCancel);
  f.TV_NodeClick(*f.TV.find("e:\\"));
  ASSERT_EQ(script_.transcript().size(), 2u);
  EXPECT_EQ(script_.transcript()[0].prompt, QStringLiteral("デバイスの準備ができていません。"));
  EXPECT_EQ(script_.transcript()[0].title, "Quor-Device Error");
  EXPECT_EQ(script_.transcript()[0].style, forms::vbRetryCancel);
  EXPECT_EQ(f.Dir1.Path(), "c:\\home");
  EXPECT_EQ(f.TV.DropHighlight(), f.TV.find("c:\\home"));
}

TEST_F(MainWindowTest, RefreshRebuildsAndWalksBack) {
  drives_.mkdir(u'c', "a/b");
  Form1& f = window();
  quor::GoPath(f, "c:\\a\\b");
  // Created behind the tree's back, so it can appear only if the refresh reads the disk again.
  drives_.mkdir(u'c', "new");
  f.ReViewS_Click();
  EXPECT_EQ(f.Dir1.Path(), "c:\\a\\b");
  EXPECT_EQ(childKeys(*f.TV.find("c:\\")), QStringList({"c:\\a", "c:\\new"}));
  EXPECT_EQ(f.TV.DropHighlight(), f.TV.find("c:\\a\\b"));
}

TEST_F(MainWindowTest, TheProgramFolderOutsideEveryDriveGetsADriveInTheTree) {
  quor::Form1& f = window();
  // The first three characters, such as "d:\", are the drive's root and also its key in the tree.
  const QString own = os::AppPath().left(3);
  EXPECT_NE(own, "c:\\");
  EXPECT_NE(f.TV.find(own), nullptr);
}
