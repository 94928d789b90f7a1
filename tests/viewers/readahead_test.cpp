// The full-screen viewer's steps with the neighbours decoded ahead: what a step shows is what
// reading the file at the step would show.
#include <sys/stat.h>
#include <utime.h>

#include <QFile>
#include <QTest>

#include "viewer_fixture.h"

namespace {

class ReadAheadTest : public ViewerTest {
 protected:
  // The viewer on a.bmp, with its neighbours decoded.
  quor::AllWindow& openAndReadAhead() {
    quor::Form1& f = picturesWindow();
    f.File1.setListIndex(0);
    f.ZenBit_Click();
    EXPECT_EQ(script_.messages(), QStringList());
    waitForReadAhead();
    EXPECT_EQ(f.pictures.kept(), 2);  // b.bmp and c.bmp
    return *viewer();
  }
  void waitForReadAhead() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().pictures.idle(); }, 10000));
  }
  QColor viewerColour() {
    const auto* img = viewer()->Picture1.Picture().bitmap();
    return img ? img->pixelColor(1, 1) : QColor();
  }
  // Rewrites a picture with other content of the same size, under its old modification time.
  void rewriteKeepingTime(const QString& relative, const QImage& image) {
    const QByteArray host = QFile::encodeName(drives_.host(u'c', relative));
    struct stat before {};
    ASSERT_EQ(::stat(host.constData(), &before), 0);
    writePicture(relative, image);
    const utimbuf times{before.st_atime, before.st_mtime};
    ASSERT_EQ(::utime(host.constData(), &times), 0);
    struct stat after {};
    ASSERT_EQ(::stat(host.constData(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
  }
};

TEST_F(ReadAheadTest, StepsGoInTheSameOrderAndShowEachFilesPicture) {
  quor::AllWindow& v = openAndReadAhead();
  struct Step {
    bool next;
    int index;
    QColor colour;
  } steps[] = {{true, 1, Qt::green}, {true, 2, Qt::blue},   {true, 0, Qt::red},
               {false, 2, Qt::blue}, {false, 1, Qt::green}, {false, 0, Qt::red},
               {false, 2, Qt::blue}};
  for (const Step& s : steps) {
    s.next ? v.listnext_Click() : v.Back_Click();
    EXPECT_EQ(window().File1.ListIndex(), s.index);
    EXPECT_EQ(shownColour(), s.colour) << s.index;
    EXPECT_EQ(viewerColour(), s.colour) << s.index;
    waitForReadAhead();
    // The shown picture and its two neighbours at most: no more is kept.
    EXPECT_LE(window().pictures.kept(), 3);
  }
  v.ExitF_Click();
  EXPECT_EQ(window().pictures.kept(), 0);
}

TEST_F(ReadAheadTest, AFileChangedAfterItWasReadAheadShowsItsNewContent) {
  quor::AllWindow& v = openAndReadAhead();
  // Same size and modification time: only its change time and content differ.
  rewriteKeepingTime("pics/b.bmp", quadrants(2000, 300, Qt::yellow));
  v.listnext_Click();
  EXPECT_EQ(shownColour(), QColor(Qt::yellow));
  EXPECT_EQ(viewerColour(), QColor(Qt::yellow));
  // A file replaced by another under its name likewise.
  const QString c = drives_.host(u'c', "pics/c.bmp");
  waitForReadAhead();
  ASSERT_TRUE(QFile::remove(c));
  writePicture("pics/c.bmp", quadrants(300, 2000, Qt::magenta));
  v.listnext_Click();
  EXPECT_EQ(shownColour(), QColor(Qt::magenta));
}

TEST_F(ReadAheadTest, ADeletedNeighbourShowsNoPictureAsWithoutReadingAhead) {
  quor::AllWindow& v = openAndReadAhead();
  ASSERT_TRUE(QFile::remove(drives_.host(u'c', "pics/b.bmp")));
  v.listnext_Click();  // the list still holds b.bmp
  EXPECT_EQ(window().File1.ListIndex(), 1);
  EXPECT_EQ(window().MP.Picture().Handle(), 0);
  EXPECT_EQ(v.Picture1.Picture().Handle(), 0);
  EXPECT_EQ(script_.messages(), QStringList());
  v.listnext_Click();  // the next one still shows
  EXPECT_EQ(viewerColour(), QColor(Qt::blue));
}

TEST_F(ReadAheadTest, AFileThatFailsShowsTheSameAfterReadingAhead) {
  writePicture("pics/a.bmp", quadrants(320, 200, Qt::red));
  QFile broken(drives_.host(u'c', "pics/b.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a picture at all");
  broken.close();
  quor::Form1& f = window();
  f.Combo1.setListIndex(0);
  quor::GoPath(f, "c:\\pics");
  f.File1.setListIndex(0);
  f.ZenBit_Click();
  waitForReadAhead();
  EXPECT_EQ(f.pictures.kept(), 0);  // nothing decodes
  viewer()->listnext_Click();
  EXPECT_EQ(f.File1.ListIndex(), 1);
  EXPECT_EQ(f.MP.Picture().Handle(), 0);
  EXPECT_EQ(script_.messages(), QStringList());
}

TEST_F(ReadAheadTest, RandomOrderReadsNothingAhead) {
  quor::AllWindow& v = openAndReadAhead();
  v.RndList_Click();
  v.listnext_Click();
  waitForReadAhead();
  EXPECT_EQ(window().pictures.kept(), 0);
}

TEST_F(ReadAheadTest, TheMainWindowPaintsNothingWhileTheViewerCoversIt) {
  quor::AllWindow& v = openAndReadAhead();
  EXPECT_TRUE(window().paintSuspended());
  v.ExitF_Click();
  EXPECT_FALSE(window().paintSuspended());
}

}  // namespace
