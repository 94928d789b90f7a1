// The real program: files dragged from another program and dropped on the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

using e2e::writeFile;
using e2e::xdotool;

class DropsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(path("c/docs/a.txt"), "alpha");
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QDir().mkpath(path("c/pics"));
    ASSERT_TRUE(image.save(path("c/pics/x.jpg"), "JPEG", 100));
    image.save(path("c/pics/y.jpg"), "JPEG", 100);
    writeFile(path("home/imvsys.ini"),
              "LastPath=c:\\docs\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
              "Height=8400\r\nLastFileList=0\r\nLastFilter=14\r\n");
    QDir().mkpath(path("user/Documents"));
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", path("user").toLocal8Bit());
    ASSERT_TRUE(quor_.start("c=" + path("c"))) << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\docs"));
    ASSERT_TRUE(quor_.waitForStartup());
  }
  void TearDown() override {
    qputenv("HOME", savedHome_);
    stopSource();
  }
  void stopSource() {
    if (source_) {
      source_->kill();
      source_->waitForFinished(3000);
    }
  }
  QString path(const QString& relative) const { return root_.path() + "/" + relative; }

  // Drags the files from the drag source onto a point of quor's window, by the mouse.
  void dragOnto(const QStringList& files, QPoint inWindow) {
    stopSource();
    source_ = std::make_unique<QProcess>();
    source_->start(QStringLiteral(QUOR_DRAGSOURCE), files);
    ASSERT_TRUE(source_->waitForStarted(5000));
    const QString window = e2e::waitForWindow("^dragsource$");
    ASSERT_FALSE(window.isEmpty());
    xdotool({"mousemove", "--window", window, "60", "60"});
    xdotool({"mousedown", "1"});
    // The pointer moves in steps as a hand does, so that each side of the drag sees it.
    const QPoint target = quor_.origin() + inWindow;
    for (int step = 1; step <= 10; ++step) {
      const QPoint from(1160, 910);
      const QPoint at = from + (target - from) * step / 10;
      xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
      QThread::msleep(60);
    }
    e2e::syncProgram();
    xdotool({"mouseup", "1"});
    // The drag ends when the source's drag loop returns: it closes the source window then.
    e2e::syncProgram();
  }
  QPoint statusBar() const { return {200, quor_.screenshot().height() - 6}; }

  QTemporaryDir root_;
  QByteArray savedHome_;
  e2e::QuorSession quor_{root_};
  std::unique_ptr<QProcess> source_;
};

}  // namespace

TEST_F(DropsEndToEnd, AJpegDroppedOnTheStatusBarShowsUnderFilterZero) {
  const QRgb magenta = qRgb(255, 0, 255);
  const QImage before = quor_.screenshot();
  EXPECT_LT(e2e::pixelsOf(before, magenta, 16), 100);

  // On the text preview: nothing happens.
  dragOnto({path("c/pics/x.jpg")}, {300, 400});
  QThread::msleep(1000);  // time for a picture that should not come
  EXPECT_LT(e2e::pixelsOf(quor_.screenshot(), magenta, 16), 100);
  EXPECT_EQ(quor_.caption(), "Quor - c:\\docs");
  EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "^Quor$"}).isEmpty());

  // On the status bar: the picture's folder, filter 0 and the picture.
  dragOnto({path("c/pics/x.jpg")}, statusBar());
  const bool shown =
      e2e::waitUntil([&] { return e2e::pixelsOf(quor_.screenshot(), magenta, 16) > 10000; });
  const QImage after = quor_.screenshot();
  after.save(path("dropped.png"));
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    after.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/dropped.png");
  EXPECT_TRUE(shown);
  // The caption keeps the folder the window showed before (a drop is not a navigation).
  EXPECT_EQ(quor_.caption(), "Quor - c:\\docs");

  // The picture prints to a PDF of one page (no printer is installed).
  quor_.key("ctrl+p");
  const QString print = e2e::waitForWindow("^(Print|印刷)$");
  ASSERT_FALSE(print.isEmpty());
  xdotool({"windowfocus", "--sync", print});
  xdotool({"key", "Return"});
  const QString pdf = path("user/Documents/Quor.pdf");
  EXPECT_TRUE(e2e::waitUntil([&] { return e2e::readFile(pdf).trimmed().endsWith("%%EOF"); }));
  EXPECT_EQ(e2e::readFile(pdf).count("/Type /Page\n"), 1);

  // Three files: the several-files box, then the first file only.
  dragOnto({path("c/docs/a.txt"), path("c/pics/x.jpg"), path("c/pics/y.jpg")}, statusBar());
  const QString box = e2e::waitForWindow("^Quor$");
  ASSERT_FALSE(box.isEmpty());
  xdotool({"windowfocus", "--sync", box});
  xdotool({"key", "Return"});
  // The text file is shown now.
  EXPECT_TRUE(e2e::waitUntil([&] { return e2e::pixelsOf(quor_.screenshot(), magenta, 16) < 100; }));
}
