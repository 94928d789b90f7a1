// The start-up restore of the previous run.
#include "core/sizetext.h"
#include "mainwin/filterfile.h"
#include "platform/os/fileinfo.h"
#include "startup_fixture.h"

namespace {

using quor::FilterCell;

class RestoreTest : public StartupTest {
 protected:
  // c:\pics: a.gif (no picture), b.bmp green, c.bmp red; c:\empty.
  void SetUp() override {
    drives_.write(u'c', "pics/a.gif", "GIF89a");
    writeBitmap("pics/b.bmp", Qt::green);
    writeBitmap("pics/c.bmp", Qt::red);
    drives_.mkdir(u'c', "empty");
    drives_.mkdir(u'c', "other");
  }
  // The settings of a window that showed c:\pics with the BMP filter and c.bmp; each of
  // `changes` ("key=value|...") replaces the line of its key or is added.
  QStringList picsSettings(const QString& changes = QString()) const {
    QStringList lines{"LastPath=c:\\pics", "WisndowStatas=0", "Left=1200",      "Top=900",
                      "Width=9000",        "Height=8000",     "LastFileList=1", "LastFilter=1"};
    for (const QString& change : changes.split('|', Qt::SkipEmptyParts)) {
      const QString key = change.section('=', 0, 0) + '=';
      auto same = std::find_if(lines.begin(), lines.end(),
                               [&](const QString& line) { return line.startsWith(key); });
      if (same != lines.end() && !key.startsWith("DirPath"))
        *same = change;
      else
        lines << change;
    }
    return lines;
  }
};

TEST_F(RestoreTest, FirstStartRestoresNothing) {
  writeProgramFile("Viv011.vaf", "\"Mine\",\"*.txt\",1,");
  setCommandLine({"c:\\pics"});
  quor::Form1& f = window();
  EXPECT_EQ(f.Combo1.ListIndex(), -1);  // no filter is selected
  EXPECT_EQ(f.Combo1.ListCount(), 15);  // the filter file is not read
  EXPECT_TRUE(shared_.FilterTable[0].isFree());
  EXPECT_NE(f.Dir1.Path(), "c:\\pics");  // the command line is ignored
  EXPECT_FALSE(shared_.FirstShown);
  EXPECT_TRUE(f.MP.Picture().isNull());
  EXPECT_TRUE(shared_.ViewReady);
  EXPECT_EQ(f.List1.ListCount(), 0);
}

TEST_F(RestoreTest, FolderFilterAndFileComeBack) {
  writeSettings(picsSettings());
  quor::Form1& f = window();
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(f.Caption(), "Quor - c:\\pics");
  EXPECT_EQ(f.Combo1.ListIndex(), 1);
  EXPECT_EQ(f.File1.ListCount(), 2);  // BMP files only
  EXPECT_EQ(f.File1.FileName(), "c.bmp");
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\c.bmp");
  EXPECT_EQ(previewColour(), QColor(Qt::red));
  EXPECT_EQ(f.Bytes.Caption(), quor::FSize(os::fileLength("c:\\pics\\c.bmp")));
  EXPECT_TRUE(shared_.FirstShown);
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("c:\\pics\\c.bmp   c:\\pics内2のオブジェクト"));
  EXPECT_EQ(f.List1.ListCount(), picsSettings().size());
  EXPECT_TRUE(script_.transcript().empty());

  // The timer skips its first tick, then shows the folder's first file.
  f.Timer1.setEnabled(true);
  f.Timer1_Timer();
  EXPECT_FALSE(shared_.FirstShown);
  EXPECT_TRUE(f.Timer1.Enabled());
  EXPECT_EQ(previewColour(), QColor(Qt::red));
  f.Timer1_Timer();
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_EQ(f.File1.FileName(), "b.bmp");
  EXPECT_EQ(previewColour(), QColor(Qt::green));
}

TEST_F(RestoreTest, AVanishedFolderOpensTheWindowsDrive) {
  writeSettings(picsSettings());
  QDir(drives_.host(u'c', "pics")).removeRecursively();
  quor::Form1& f = window();
  EXPECT_EQ(f.Dir1.Path(), "c:\\");
  EXPECT_EQ(f.Caption(), "Quor - c:\\");
}

TEST_F(RestoreTest, SavedFileIndexOutOfRangeOrAnEmptyFolder) {
  for (const char* index : {"-1", "99", "x"}) {
    restart();
    writeSettings(picsSettings(QStringLiteral("LastFileList=") + index));
    quor::Form1& f = window();
    EXPECT_EQ(f.File1.FileName(), "b.bmp") << index;
    EXPECT_EQ(previewColour(), QColor(Qt::green)) << index;
  }
  restart();
  shared_.SelFile = "before";
  writeSettings({"LastPath=c:\\empty", "LastFileList=0", "LastFilter=1"});
  quor::Form1& f = window();
  EXPECT_EQ(f.File1.ListIndex(), -1);
  EXPECT_FALSE(shared_.FirstShown);
  EXPECT_TRUE(f.MP.Picture().isNull());
}

// The program folder notes the file the start previews until the preview is done. A file still
// noted, whose preview ended the last start, is selected and not shown, and stays noted; a
// preview that finishes leaves no note.
TEST_F(RestoreTest, AFileWhosePreviewEndedTheLastStartIsNotShownAgain) {
  writeSettings(picsSettings());
  writeProgramFile("imvstart.tmp", "c:\\PICS\\c.bmp");
  EXPECT_EQ(window().File1.FileName(), "c.bmp");
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\c.bmp");
  EXPECT_FALSE(previewColour().isValid());
  EXPECT_TRUE(shared_.FirstShown);
  EXPECT_EQ(programFile("imvstart.tmp"), "c:\\PICS\\c.bmp");

  restart();
  writeProgramFile("imvstart.tmp", "c:\\pics\\b.bmp");
  window();
  EXPECT_EQ(previewColour(), QColor(Qt::red));
  EXPECT_EQ(programFile("imvstart.tmp"), "<missing>");
}

TEST_F(RestoreTest, TheSavedFileIndexIsCheckedBeforeItIsRounded) {
  // Two files: 0.6 lies in range and selects the second; 1.6 lies in range too, but its whole
  // number is past the end, so the selection fails and ends the restore.
  restart();
  writeSettings(picsSettings("LastFileList=0.6"));
  EXPECT_EQ(window().File1.FileName(), "c.bmp");
  EXPECT_TRUE(shared_.FirstShown);
  restart();
  writeSettings(picsSettings("LastFileList=1.6"));
  quor::Form1& f = window();
  EXPECT_FALSE(shared_.FirstShown);
  EXPECT_TRUE(f.MP.Picture().isNull());
}

TEST_F(RestoreTest, WindowPlacementOnTheScreen) {
  const double sw = forms::Screen::Width(), sh = forms::Screen::Height();
  struct Row {
    double left, top, width;
    bool centredX, centredY;
  } rows[] = {
      {1200, 900, 9000, false, false},
      {sw + 100, 900, 9000, true, false},  // right of the screen
      {-9100, 900, 9000, true, false},     // wholly left of it
      {-4000, 900, 9000, false, false},    // partly off: stays
      {1200, sh + 15, 9000, false, true},  // below the screen
      {1200, -9000, 9000, false, true},    // wholly above it
      {1200, 900, 3000, false, false},     // too narrow: widened
  };
  for (const Row& r : rows) {
    restart();
    writeSettings({"LastPath=c:\\pics", QString("Left=%1").arg(r.left),
                   QString("Top=%1").arg(r.top), QString("Width=%1").arg(r.width), "Height=8000"});
    quor::Form1& f = window();
    const QString row = QString("%1,%2,%3").arg(r.left).arg(r.top).arg(r.width);
    // The window is placed before it is shown; the frame it gets then adds a few pixels.
    const double frame = 4 * forms::Screen::TwipsPerPixelX();
    EXPECT_NEAR(f.Width(), std::max(r.width, 5190.0), frame) << row.toStdString();
    const double centreX = qRound64(sw) / 2 - qRound64(f.Width()) / 2;
    const double centreY = qRound64(sh) / 2 - qRound64(f.Height()) / 2;
    EXPECT_NEAR(f.Left(), r.centredX ? centreX : r.left, frame) << row.toStdString();
    EXPECT_NEAR(f.Top(), r.centredY ? centreY : r.top, frame) << row.toStdString();
  }
}

// A size far beyond the screen's is cut to the screen, and the window lies on it; the size
// saved at the next exit is the one it got. A bar restored far down does not stretch it.
TEST_F(RestoreTest, AWindowLargerThanTheScreenFitsIt) {
  const double sw = forms::Screen::Width(), sh = forms::Screen::Height();
  // A bar far down makes the window tall enough for the lists above it.
  for (const QString size : {"Width=999999999|Height=8000", "Width=9000|Height=999999999",
                             "Width=999999999|Height=999999999", "Bar=299992506"}) {
    restart();
    writeSettings(picsSettings(size));
    quor::Form1& f = window();
    const std::string row = size.toStdString();
    // The frame the window gets when it is shown adds a few pixels.
    const double frame = 4 * forms::Screen::TwipsPerPixelX();
    EXPECT_GE(f.Left(), 0) << row;
    EXPECT_GE(f.Top(), 0) << row;
    EXPECT_LE(f.Left() + f.Width(), sw + frame) << row;
    EXPECT_LE(f.Top() + f.Height(), sh + frame) << row;
    // The size saved is the one the window got, frame included.
    EXPECT_LE(f.NormalHeight, sh + frame) << row;
    EXPECT_LE(f.NormalWidth, sw + frame) << row;
  }
}

TEST_F(RestoreTest, CommandLineNamesAFileOrAFolder) {
  drives_.write(u'c', "other/.hidden.bmp", "x");
  writeBitmap("other/shown.bmp", Qt::blue);
  writeBitmap("other/zz.bmp", Qt::yellow);
  struct Row {
    QString command;
    QString folder;
    QString file;
  } rows[] = {
      {"c:\\other\\zz.bmp", "c:\\other", "zz.bmp"},
      {"c:\\other\\ZZ.bmp", "c:\\other", "shown.bmp"},       // case differs: the first file
      {"c:\\other\\.hidden.bmp", "c:\\other", "shown.bmp"},  // not listed
      {"c:\\pics\\a.gif", "c:\\pics", "b.bmp"},              // not what the filter lists
      {"c:\\other", "c:\\other", "zz.bmp"},    // a folder in place of the saved one, same index
      {"\"c:\\other\"", "c:\\pics", "c.bmp"},  // quotes kept: names nothing
      {"/t", "c:\\pics", "c.bmp"},
  };
  for (const Row& r : rows) {
    restart();
    writeSettings(picsSettings());
    setCommandLine({r.command});
    quor::Form1& f = window();
    EXPECT_EQ(f.Dir1.Path(), r.folder) << r.command.toStdString();
    EXPECT_EQ(f.File1.FileName(), r.file) << r.command.toStdString();
    EXPECT_TRUE(shared_.FirstShown) << r.command.toStdString();
  }
}

TEST_F(RestoreTest, ASystemFileOnTheCommandLineCountsAsNothing) {
  writeBitmap("other/sys.bmp", Qt::blue);
  os::setAttr("c:\\other\\sys.bmp", os::attrSystem | os::attrArchive);
  writeSettings(picsSettings());
  setCommandLine({"c:\\other\\sys.bmp"});
  EXPECT_EQ(window().Dir1.Path(), "c:\\pics");
}

TEST_F(RestoreTest, SavedFilterBeyondTheRebuiltBoxEndsTheRestore) {
  writeProgramFile("Viv011.vaf", "\"Texts\",\"*.txt\",1,");
  writeSettings(picsSettings("LastFilter=16"));  // the second user filter, which is gone
  setCommandLine({"c:\\other"});
  quor::Form1& f = window();
  EXPECT_EQ(f.Combo1.ListCount(), 16);
  EXPECT_EQ(f.Combo1.List(15), "Texts");
  EXPECT_EQ(f.Combo1.ListIndex(), 0);
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");  // the command line was not applied
  EXPECT_FALSE(shared_.FirstShown);      // nor the selection and the preview
  EXPECT_TRUE(f.MP.Picture().isNull());
}

TEST_F(RestoreTest, SavedFilterOfNoneLeavesTheBoxWithoutASelection) {
  writeSettings(picsSettings("LastFilter=-1"));
  quor::Form1& f = window();
  EXPECT_EQ(f.Combo1.ListIndex(), -1);
  EXPECT_TRUE(script_.messages().isEmpty());
  EXPECT_EQ(f.File1.FileName(), "b.bmp");  // entry 1 of filter 0's list, set first
  EXPECT_TRUE(f.MP.Picture().isNull());    // no filter: no preview
  EXPECT_TRUE(shared_.FirstShown);
}

TEST_F(RestoreTest, SettingsFavouritesAndFiltersAreApplied) {
  drives_.write(u'c', "pics/.h.bmp", "x");
  writeProgramFile("Viv011.vaf", "\"Texts\",\"*.txt\",1,\"Pages\",\"*.htm\",\"2\",,,,\"Lost\",,,");
  writeSettings(picsSettings(
      "Bar=2415.5|AutoMode=0|SetAutoH=1|NotIniBat=0|TxtEdi=1|AutoPlay=1|AutoRep=1|AutoRepv2=1|"
      "StrSize= 12.25|Archive=1|Hide=1|System=0|SlideShowTimer=750|BackcolorR= 10 |"
      "BackcolorG= 20 |BackcolorB= 30 |Rnd=1|NodeExpand=1|NodeClose=1|"
      "MinWindow_on_MainWindow=1|MinWindowSize=1|MinWindowSizeType=1|HideDirectory=1|"
      "DirPath 0=c:\\pics|DirPath 1=c:\\a=b|garbage line|WisndowStatas=7"));
  quor::Form1& f = window();
  EXPECT_FALSE(f.SetAutoPD.Checked());
  EXPECT_TRUE(f.ZenHi.Checked());
  EXPECT_FALSE(f.InBaNotD.Checked());
  EXPECT_TRUE(f.EdiOK.Checked());
  EXPECT_FALSE(f.RT.Locked());
  EXPECT_TRUE(f.SetAuD.Checked() && f.SetRepD.Checked() && f.SetAuRepD.Checked());
  EXPECT_TRUE(f.Hiddemset.Checked() && f.File1.Hidden());
  EXPECT_FALSE(f.SYSSet.Checked() || f.File1.System());
  EXPECT_EQ(f.File1.ListCount(), 3);  // the hidden bitmap is listed too
  EXPECT_DOUBLE_EQ(shared_.StrSize, 12.25);
  EXPECT_EQ(shared_.SlideShowTimer, 750);
  EXPECT_EQ(f.MP.BackColor(), QColor(10, 20, 30));
  EXPECT_EQ(f.BP.BackColor(), QColor(10, 20, 30));
  EXPECT_TRUE(shared_.Rnd && shared_.NodeExpand && shared_.NodeClose);
  EXPECT_TRUE(shared_.MinWindow_on_MainWindow && shared_.MinWindowSize);
  EXPECT_EQ(shared_.MinWindowSizeType, 1);
  EXPECT_EQ(shared_.HideDirectory, 1);
  EXPECT_EQ(f.WindowState(), forms::vbNormal);  // an unknown state changes nothing
  EXPECT_EQ(shared_.FavCount, 2);
  EXPECT_EQ(shared_.FavPath[1], "c:\\a=b");
  // The box lists the rows up to the first free one.
  EXPECT_EQ(f.Combo1.ListCount(), 17);
  EXPECT_EQ(f.Combo1.List(16), "Pages");
  EXPECT_EQ(shared_.FilterTable[3].name, FilterCell::text("Lost"));
  EXPECT_EQ(shared_.FilterTable[1].ReadMode, FilterCell::text("2"));
}

TEST_F(RestoreTest, MissingKeysKeepTheDesignState) {
  writeSettings({"LastPath=c:\\pics", "LastFilter=", "AutoMode=", "BackcolorR="});
  quor::Form1& f = window();
  EXPECT_TRUE(f.SetAutoPD.Checked() && f.InBaNotD.Checked() && f.MunuASet.Checked());
  EXPECT_FALSE(f.ZenHi.Checked() || f.EdiOK.Checked() || f.Hiddemset.Checked());
  EXPECT_EQ(f.Combo1.ListIndex(), 0);  // filter 0 when none was saved
  EXPECT_EQ(f.MP.BackColor(), QColor(255, 255, 255));
  EXPECT_DOUBLE_EQ(shared_.StrSize, 10.5);
  EXPECT_EQ(f.File1.FileName(), "a.gif");  // the first file
}

TEST_F(RestoreTest, DamagedFilesNeverStopTheStart) {
  const char settings[] =
      "LastPath=c:\\pics\r\n\xff\xfe\x00\x81garbage\r\nBackcolorR=-5\r\nBar=1e40\r\n"
      "Width=-99999999999\r\nLastFilter=1\r\nLastFileList=99999999999\r\n";
  writeProgramFile("imvsys.ini", QByteArray(settings, sizeof settings - 1));
  writeProgramFile("Viv011.vaf", QByteArray("\"Half\",\"*.t"));
  quor::Form1& f = window();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Caption(), "Quor - c:\\pics");
  EXPECT_EQ(f.File1.FileName(), "b.bmp");  // an index out of every range: the first file
  EXPECT_EQ(f.MP.BackColor(), QColor(255, 255, 255));  // a colour the runtime refuses
  EXPECT_EQ(shared_.FilterTable[0].name, FilterCell::text("Half"));
  EXPECT_TRUE(script_.transcript().empty());
  EXPECT_TRUE(shared_.FirstShown);
}

TEST_F(RestoreTest, AMaximisedWindowKeepsItsNormalRectangle) {
  writeSettings(picsSettings("WisndowStatas=2"));
  quor::Form1& f = window();
  EXPECT_EQ(f.WindowState(), forms::vbMaximized);
  EXPECT_EQ(f.NormalLeft, 1200);
  EXPECT_EQ(f.NormalWidth, 9000);
  EXPECT_TRUE(shared_.FirstShown);  // moving a maximised window is no failure here
}

}  // namespace
