// The real program on a new, empty program folder: its own files (pictures, help) come
// from the build, and the shipped PNG plug-in is laid out in the folder's susie/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>

#include "dialog_driving.h"
#include "support/stub_opener.h"
#include "support/test_plugins.h"

namespace {

using namespace e2e;

QByteArray pngOf(QRgb colour) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(colour);
  return testing_support::pngBytes(image);
}

// Colours down the About box's picture: a plain box has one or two.
int coloursDown(const QImage& shot) {
  int colours = 0;
  QRgb last = 0;
  for (int y = 0; y < 230 && y < shot.height(); y += 5)
    colours += std::exchange(last, shot.pixel(300, y)) != last;
  return colours;
}

}  // namespace

TEST(NewProgramFolder, ShowsPngsThePicturesAndTheHelpOfTheBuild) {
  QTemporaryDir root;
  const QRgb magenta = qRgb(255, 0, 255);
  writeFile(root.path() + "/c/pics/a.png", pngOf(magenta));
  // Only the settings, to select "すべてのピクチャファイル": no pictures, no plug-ins.
  writeFile(root.path() + "/home/imvsys.ini", "LastPath=c:\\pics\r\nLastFilter=0\r\n");
  testing_support::StubOpener opener(root.path());
  QuorSession quor(root);
  ASSERT_TRUE(startSettled(quor, root.path())) << quor.output().toStdString();

  EXPECT_TRUE(QFileInfo(root.path() + "/home/susie/IFpng.spi").isFile());
  EXPECT_TRUE(waitForPixels(quor, magenta, 10000)) << "the PNG is listed and shown";
  EXPECT_FALSE(QFileInfo::exists(root.path() + "/home/pd1"));

  quor.key("F6");
  const QString about = waitForCaption("Quor");
  ASSERT_FALSE(about.isEmpty());
  EXPECT_GT(coloursDown(grab(about)), 10) << "the About box shows the build's picture";
  clickIn(about, 200, 60);
  ASSERT_TRUE(waitForNoWindow("Quor"));

  // ヘルプ → ヘルプ opens the help of the build.
  for (const char* key : {"alt+h", "Down", "Return"}) quor.key(key);
  EXPECT_EQ(QUrl(opener.waitFor(1).value(0)).toLocalFile(),
            QFileInfo(QStringLiteral(QUOR_BINARY)).path() + "/kelvdoc.html");
}
