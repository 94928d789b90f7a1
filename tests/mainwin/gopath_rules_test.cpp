// The walk of GoPath: which nodes a part is matched against and which match it keeps, and a
// failure to make the folder current.
#include <QDir>
#include <QFile>

#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "platform/lang/error.h"

using quor::GoPath;

namespace {

class TwoDrives : public MainWindowTest {
 protected:
  TwoDrives() : MainWindowTest(QStringLiteral("cd")) {}
};

}  // namespace

TEST_F(TwoDrives, LaterDrivesAndSameNamesBelowDifferentDrives) {
  drives_.mkdir(u'c', "Photos/c-only");
  drives_.mkdir(u'd', "Photos/d-only");
  quor::Form1& f = window();
  // The drive is found by its key among the drive nodes, without regard to case; a folder
  // name is matched only among the children of the node matched last.
  GoPath(f, "D:\\PHOTOS\\d-only");
  EXPECT_EQ(f.Dir1.Path(), "d:\\Photos\\d-only");
  EXPECT_EQ(f.TV.DropHighlight()->Key(), "d:\\Photos\\d-only");
  GoPath(f, "c:\\photos");
  EXPECT_EQ(f.Dir1.Path(), "c:\\Photos");
  // Below c:, "d-only" names nothing: the walk ends at the last folder it matched.
  drives_.mkdir(u'c', "Photos/x/d-only");
  GoPath(f, "c:\\Photos\\x\\d-only");
  EXPECT_EQ(f.Dir1.Path(), "c:\\Photos\\x\\d-only");
  GoPath(f, "d:\\Photos");
  EXPECT_EQ(f.Dir1.Path(), "d:\\Photos");
}

TEST_F(MainWindowTest, AMatchWithSeveralChildrenGivesWayToALaterOne) {
  // Two folders whose names differ only in case: the walk matches both, whichever the path
  // itself names.
  drives_.mkdir(u'c', "Data/Pics/one");
  drives_.mkdir(u'c', "Data/Pics/two");
  drives_.mkdir(u'c', "Data/pics/target");
  drives_.mkdir(u'c', "Data/pics/other");
  quor::Form1& f = window();
  // While each holds only its placeholder, the first match is expanded and the walk goes on
  // inside it, where "target" is not found.
  GoPath(f, "c:\\Data\\pics\\target");
  ASSERT_NE(f.TV.find("c:\\Data"), nullptr);
  const QString first = f.TV.find("c:\\Data")->Child()->Key();
  EXPECT_EQ(f.Dir1.Path(), first);
  // Once both are read (several children each), the later match replaces the earlier one.
  for (const char* key : {"c:\\Data\\Pics", "c:\\Data\\pics"}) f.TV.find(key)->setExpanded(true);
  GoPath(f, "c:\\Data\\pics\\target");
  const QString later = first == "c:\\Data\\Pics" ? "c:\\Data\\pics" : "c:\\Data\\Pics";
  EXPECT_EQ(f.Dir1.Path(), later + "\\target");
}

TEST_F(MainWindowTest, AFolderThatCannotBeMadeCurrentFailsToTheCaller) {
  drives_.mkdir(u'c', "stale");
  drives_.mkdir(u'c', "shown");
  quor::Form1& f = window();
  f.TV.find("c:\\")->setExpanded(true);  // the tree now holds c:\stale
  GoPath(f, "c:\\shown");
  // c:\stale becomes a file: the path exists, the walk matches the old node, and the folder
  // list refuses it.
  QDir(drives_.host(u'c', "stale")).removeRecursively();
  QFile file(drives_.host(u'c', "stale"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  try {
    GoPath(f, "c:\\stale");
    ADD_FAILURE() << "no failure reached the caller";
  } catch (const lang::Error& e) {
    EXPECT_EQ(e.number(), lang::errPathNotFound);
  }
  // DirChange was not called and the drop-highlight still marks the current folder.
  EXPECT_EQ(f.Dir1.Path(), "c:\\shown");
  EXPECT_EQ(f.Caption(), "Quor - c:\\shown");
  EXPECT_EQ(f.TV.DropHighlight()->Key(), "c:\\shown");
}

// Folders made after their level of the tree was read: beside a folder the tree shows, and
// on a drive probed as having no subfolders at all. Each is reached by its typed path, not
// the folder above it.
TEST_F(TwoDrives, GoPathReachesAFolderMadeAfterItsLevelWasRead) {
  drives_.mkdir(u'c', "pics");
  quor::Form1& f = window();
  GoPath(f, "c:\\pics");
  ASSERT_EQ(f.Dir1.Path(), "c:\\pics");
  drives_.mkdir(u'c', "later/deeper");
  drives_.mkdir(u'd', "made");
  GoPath(f, "c:\\later\\deeper");
  EXPECT_EQ(f.Dir1.Path(), "c:\\later\\deeper");
  EXPECT_NE(f.TV.find("c:\\pics"), nullptr);  // the level read again keeps its folders
  GoPath(f, "d:\\made");
  EXPECT_EQ(f.Dir1.Path(), "d:\\made");
}
