// The real program plays a video in a window of its own, also when the play is asked for
// right after the file was opened (autoplay, repeat), before the file has loaded.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "session.h"
#include "support/avi_writer.h"

namespace {

constexpr int kClipMs = 1000;

// The video's own window, captioned with the file's name; "" while none is shown.
QString videoWindow() {
  return e2e::xdotool({"search", "--onlyvisible", "--name", "^clip\\.avi$"}).section(u'\n', 0, 0);
}

void saveShot(const QString& window, const QString& name) {
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    e2e::QuorSession::grabWindow(window).save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name +
                                              ".png");
}

// Starts on a folder holding one short green video, under the media filter.
void startOnVideo(QTemporaryDir& root, e2e::QuorSession& quor, const QByteArray& settings) {
  e2e::writeFile(root.path() + "/c/v/clip.avi",
                 testing_support::aviBytes(160, 120, kClipMs / 100, 10, Qt::green));
  e2e::writeFile(root.path() + "/home/imvsys.ini",
                 "LastPath=c:\\v\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
                 "Height=8400\r\nLastFileList=0\r\nLastFilter=10\r\n" +
                     settings);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.waitForCaption("Quor - c:\\v"));
  ASSERT_TRUE(quor.waitForStartup());
}

}  // namespace

TEST(EndToEnd, AVideoThatPlaysByItselfShowsItsWindow) {
  QTemporaryDir root;
  e2e::QuorSession quor(root);
  startOnVideo(root, quor, "AutoPlay=1\r\n");
  QString window;
  ASSERT_TRUE(e2e::waitUntil([&] { return !(window = videoWindow()).isEmpty(); }));
  saveShot(window, "video_autoplay");
  // The end of the play takes the window away.
  EXPECT_TRUE(e2e::waitUntil([] { return videoWindow().isEmpty(); }));
}

TEST(EndToEnd, AVideoThatRepeatsKeepsItsWindow) {
  QTemporaryDir root;
  e2e::QuorSession quor(root);
  startOnVideo(root, quor, "AutoPlay=0\r\n");
  const QPoint play(30, 171), repeat(62, 171);
  quor.click(repeat.x(), repeat.y());
  quor.click(play.x(), play.y());
  ASSERT_TRUE(e2e::waitUntil([] { return !videoWindow().isEmpty(); }));
  // Each repeat opens the file again and plays it before it has loaded: the window comes
  // back with every round, well after the first round ended.
  QElapsedTimer since;
  since.start();
  QString window;
  EXPECT_TRUE(e2e::waitUntil(
      [&] { return since.elapsed() > 3 * kClipMs && !(window = videoWindow()).isEmpty(); }));
  if (!window.isEmpty()) saveShot(window, "video_repeating");
}
