// The real program comes back as it was left and, asked to end, saves what it restores.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

using e2e::pixelsOf;
using e2e::waitForPixels;
using e2e::writeFile;

using e2e::readFile;

void writePicture(const QString& path, QColor colour, const char* format) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(colour);
  QDir().mkpath(QFileInfo(path).path());
  image.save(path, format);
}

// A program folder and a drive as a previous run left them: c:\pics shown through the BMP
// filter with its second file (red) selected, and one user filter.
void prepare(const QString& root) {
  writePicture(root + "/c/pics/a.jpg", Qt::blue, "JPG");
  writePicture(root + "/c/pics/b.bmp", Qt::green, "BMP");
  writePicture(root + "/c/pics/c.bmp", Qt::red, "BMP");
  const QString home = root + "/home";
  e2e::writeProgramFolder(
      home,
      "LastPath=c:\\pics\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=1\r\nLastFilter=1\r\n");
  writeFile(home + "/Viv011.vaf", "\"Texts\",\"*.txt\",1,");
}

QString questionBox() { return e2e::xdotool({"search", "--onlyvisible", "--name", "^Quor$"}); }

using e2e::settingsValue;

}  // namespace

TEST(EndToEnd, ComesBackAsItWasLeftAndSavesWhenAskedToEnd) {
  QTemporaryDir root;
  prepare(root.path());
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  EXPECT_EQ(quor.caption(), "Quor - c:\\pics");
  // The restored file is shown; a second later the folder's first file of the filter
  // replaces it. The JPEG (blue) never shows: the BMP filter came back too.
  EXPECT_TRUE(waitForPixels(quor, qRgb(255, 0, 0), 2000));
  ASSERT_TRUE(quor.waitForStartup());
  EXPECT_TRUE(waitForPixels(quor, qRgb(0, 255, 0), e2e::kPatience));
  EXPECT_LT(pixelsOf(quor.screenshot(), qRgb(0, 0, 255)), 100);
  const QByteArray before = readFile(root.path() + "/home/imvsys.ini");

  // Ctrl+X asks; Escape answers No and the program goes on.
  quor.key("ctrl+x");
  ASSERT_TRUE(e2e::waitUntil([] { return !questionBox().isEmpty(); }));
  e2e::xdotool({"key", "Escape"});
  EXPECT_TRUE(e2e::waitUntil([] { return questionBox().isEmpty(); }));
  EXPECT_FALSE(quor.waitForExit(500));
  EXPECT_EQ(readFile(root.path() + "/home/imvsys.ini"), before);

  // Asked again, Return takes the default answer Yes: the program saves and ends.
  ASSERT_TRUE(e2e::endConfirmed(quor)) << quor.output().toStdString();

  const QByteArray settings = readFile(root.path() + "/home/imvsys.ini");
  EXPECT_EQ(settingsValue(settings, "LastPath"), "c:\\pics");
  EXPECT_EQ(settingsValue(settings, "LastFilter"), "1");
  EXPECT_EQ(settingsValue(settings, "LastFileList"), "0");
  EXPECT_EQ(settingsValue(settings, "WisndowStatas"), "0");
  EXPECT_EQ(settingsValue(settings, "Left"), "1500");
  EXPECT_EQ(settingsValue(settings, "Top"), "1200");
  EXPECT_EQ(settingsValue(settings, "AutoMode"), "1");
  EXPECT_TRUE(settings.endsWith("HideDirectory=0\r\n"));
  EXPECT_EQ(readFile(root.path() + "/home/Viv011.vaf"),
            "\"Texts\",\"*.txt\",1," + QByteArray(2997, ','));
  EXPECT_EQ(readFile(root.path() + "/config/Quor/registry.ini"), "[Quor\\Task]\nTask=0\n");
}

// A file named on the command line is shown from its folder, a large one whose reading starts
// before the window exists; the saved folder is not where the program lands.
TEST(EndToEnd, AFileNamedOnTheCommandLineIsShownInItsLargeFolder) {
  QTemporaryDir root;
  prepare(root.path());
  const QString many = root.path() + "/c/many";
  QImage grey(8, 8, QImage::Format_RGB32);
  grey.fill(Qt::gray);
  QDir().mkpath(many);
  grey.save(many + "/p0000.bmp", "BMP");
  const QByteArray small = readFile(many + "/p0000.bmp");
  for (int i = 1; i < 4000; ++i)
    writeFile(many + QStringLiteral("/p%1.bmp").arg(i, 4, 10, QLatin1Char('0')), small);
  writePicture(many + "/p2500.bmp", Qt::red, "BMP");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c", {many + "/p2500.bmp"}))
      << quor.output().toStdString();
  EXPECT_EQ(quor.caption(), "Quor - c:\\many");
  EXPECT_TRUE(waitForPixels(quor, qRgb(255, 0, 0), 2000));
}
