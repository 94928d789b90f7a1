// The real program: the media panel plays a WAV, repeats it and stops it for good.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"
#include "support/wav_writer.h"

namespace {

class MediaEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::writeFile(root_.path() + "/c/m/tone.wav", testing_support::wavBytes(600));
    e2e::writeFile(root_.path() + "/home/imvsys.ini",
                   "LastPath=c:\\m\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
                   "Height=8400\r\nLastFileList=0\r\nLastFilter=10\r\n");
    ASSERT_TRUE(quor_.start("c=" + root_.path() + "/c")) << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\m"));
    ASSERT_TRUE(quor_.waitForStartup());
  }
  void shot(const QString& name) {
    const QImage image = quor_.screenshot();
    if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
      image.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name + ".png");
  }
  QTemporaryDir root_;
  e2e::QuorSession quor_{root_};
};

}  // namespace

// The play-state label reads "停止" or "再生中": the second has more dark pixels.
int labelInk(const QImage& shot) {
  int n = 0;
  for (int y = 138; y < 154 && y < shot.height(); ++y)
    for (int x = 110; x < 180 && x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 90) ++n;
  return n;
}

TEST_F(MediaEndToEnd, PlaysToTheEndRepeatsAndStopsForGood) {
  const QPoint play(30, 171), repeat(62, 171), stop(30, 192);
  const int stopped = labelInk(quor_.screenshot());
  ASSERT_GT(stopped, 10);

  // Without repeat: playing shows "再生中", the end of the file brings "停止" back.
  quor_.click(play.x(), play.y());
  EXPECT_TRUE(e2e::waitUntil([&] { return labelInk(quor_.screenshot()) > stopped + 5; }));
  EXPECT_TRUE(
      e2e::waitUntil([&] { return std::abs(labelInk(quor_.screenshot()) - stopped) <= 3; }));

  // With repeat the file plays on past its end, several times over.
  quor_.click(repeat.x(), repeat.y());
  quor_.click(play.x(), play.y());
  EXPECT_TRUE(e2e::waitUntil([&] { return labelInk(quor_.screenshot()) > stopped + 5; }));
  QThread::msleep(2500);  // four times the file's length: still playing
  const QImage repeating = quor_.screenshot();
  shot("media_repeating");
  EXPECT_GT(labelInk(repeating), stopped + 5);

  // 停止 with repeat ticked stops for good.
  quor_.click(stop.x(), stop.y());
  EXPECT_TRUE(
      e2e::waitUntil([&] { return std::abs(labelInk(quor_.screenshot()) - stopped) <= 3; }));
  QThread::msleep(2500);  // time for a repeat that should not come
  const QImage after = quor_.screenshot();
  shot("media_stopped");
  EXPECT_NEAR(labelInk(after), stopped, 3);
}
