#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QtEndian>

#include "platform/forms/form.h"
#include "platform/forms/mmcontrol.h"
#include "support/temp_drives.h"

namespace {

// A short 8 kHz mono PCM tone.
QByteArray wavBytes(int milliseconds) {
  const int rate = 8000, samples = rate * milliseconds / 1000;
  QByteArray data(samples, '\0');
  for (int i = 0; i < samples; ++i) data[i] = static_cast<char>(128 + ((i / 8) % 2 ? 40 : -40));
  auto le32 = [](quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  QByteArray out = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                   le32(rate) + le32(rate) + le16(1) + le16(8) + "data" + le32(samples) + data;
  return out;
}

}  // namespace

// A media control on a form, with a tone file of the given length opened in it.
class MediaTest : public ::testing::Test {
 protected:
  void open(int milliseconds) {
    drives_.write(u'c', "tone.wav", wavBytes(milliseconds));
    mmc_.create(form_, 0, 0, 3000, 300, false);
    mmc_.Done = [this](int code) { done_.push_back(code); };
    mmc_.Notify = true;
    mmc_.setFileName("c:\\tone.wav");
    mmc_.setCommand("open");
  }
  testing_support::TempDrives drives_;
  forms::Form form_;
  forms::MMControl mmc_;
  std::vector<int> done_;
};

TEST_F(MediaTest, AShortWavPlaysToItsEndAndRaisesDone) {
  open(300);
  EXPECT_EQ(mmc_.Mode(), forms::mciModeStop);
  mmc_.setCommand("play");
  EXPECT_EQ(mmc_.Mode(), forms::mciModePlay);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !done_.empty(); }, 10000));
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0], forms::mciSuccessful);
  EXPECT_EQ(mmc_.Mode(), forms::mciModeStop);
  mmc_.setCommand("close");
  EXPECT_EQ(mmc_.Mode(), forms::mciModeNotOpen);
}

TEST_F(MediaTest, NeitherAStopNorABrokenFileCompletes) {
  open(3000);
  mmc_.setCommand("play");
  QTest::qWait(100);
  mmc_.setCommand("stop");
  EXPECT_EQ(mmc_.Mode(), forms::mciModeStop);
  QTest::qWait(200);
  EXPECT_TRUE(done_.empty());

  drives_.write(u'c', "broken.wav", "RIFF but nothing playable");
  mmc_.setCommand("close");
  mmc_.setFileName("c:\\broken.wav");
  mmc_.setCommand("open");
  mmc_.setCommand("play");
  QTest::qWait(1000);
  EXPECT_TRUE(done_.empty());
  EXPECT_NE(mmc_.Mode(), forms::mciModePlay);
}
