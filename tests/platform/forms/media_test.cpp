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

TEST(MMControl, AShortWavPlaysToItsEndAndRaisesDone) {
  testing_support::TempDrives drives;
  drives.write(u'c', "tone.wav", wavBytes(300));
  forms::Form form;
  forms::MMControl mmc;
  mmc.create(form, 0, 0, 3000, 300, false);
  std::vector<int> done;
  mmc.Done = [&](int code) { done.push_back(code); };
  mmc.Notify = true;
  mmc.setFileName("c:\\tone.wav");
  mmc.setCommand("open");
  EXPECT_EQ(mmc.Mode(), forms::mciModeStop);
  mmc.setCommand("play");
  EXPECT_EQ(mmc.Mode(), forms::mciModePlay);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 10000));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], forms::mciSuccessful);
  EXPECT_EQ(mmc.Mode(), forms::mciModeStop);
  mmc.setCommand("close");
  EXPECT_EQ(mmc.Mode(), forms::mciModeNotOpen);
}

TEST(MMControl, StopBeforeTheEndReportsAborted) {
  testing_support::TempDrives drives;
  drives.write(u'c', "long.wav", wavBytes(3000));
  forms::Form form;
  forms::MMControl mmc;
  mmc.create(form, 0, 0, 3000, 300, false);
  std::vector<int> done;
  mmc.Done = [&](int code) { done.push_back(code); };
  mmc.Notify = true;
  mmc.setFileName("c:\\long.wav");
  mmc.setCommand("open");
  mmc.setCommand("play");
  QTest::qWait(100);
  mmc.setCommand("stop");
  EXPECT_EQ(done, std::vector<int>({forms::mciAborted}));
  mmc.setCommand("stop");  // not playing: nothing more
  EXPECT_EQ(done.size(), 1u);
}
