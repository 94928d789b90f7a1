/*
 * Drives the media control with command strings on sound files written to temporary drives, and
 * checks the mode it reports and when it raises Done. The fixture opens a generated tone and
 * collects each completion code in a vector, which the tests read after letting the event loop
 * run. The file name has to be set before the open command, and open comes before play.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/mmcontrol.h"
#include "platform/os/hostname.h"
#include "support/temp_drives.h"
#include "support/wav_writer.h"

using testing_support::wavBytes;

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
  // Members are destroyed in reverse order, so the control goes before the form it was created on,
  // and the drives holding its file go after both.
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
  // The wait runs the event loop and returns once a code arrives; ten seconds is only the limit
  // for a tone of 0.3 seconds.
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
  // 100 ms into a 3000 ms tone the stop falls well before its end. The 200 ms afterwards give a
  // stray completion time to show up.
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

// The player gets the file by its own name bytes: beside it lies a broken twin whose valid name
// a lossy decoding of the first one would give.
TEST_F(MediaTest, AFileWhoseNameIsNotUtf8PlaysItself) {
  const QByteArray folder = QFile::encodeName(drives_.host(u'c'));
  // The byte 0xFF occurs in no valid UTF-8 text, so this file is created through fopen with raw
  // bytes instead of a decoded name.
  const QByteArray raw = "tone\xFF.wav";
  {
    FILE* out = fopen((folder + '/' + raw).constData(), "wb");
    ASSERT_NE(out, nullptr);
    const QByteArray bytes = wavBytes(300);
    ASSERT_EQ(fwrite(bytes.constData(), 1, bytes.size(), out), size_t(bytes.size()));
    fclose(out);
  }
  drives_.write(u'c', u"tone\uFFFD.wav"_qs, "RIFF but nothing playable");
  mmc_.create(form_, 0, 0, 3000, 300, false);
  mmc_.Done = [this](int code) { done_.push_back(code); };
  mmc_.Notify = true;
  mmc_.setFileName("c:\\" + os::decodeHostName(raw));
  mmc_.setCommand("open");
  mmc_.setCommand("play");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !done_.empty(); }, 10000));
  // Only the raw-named file is playable, so a success code shows that the control did not open the
  // twin.
  EXPECT_EQ(done_, std::vector<int>({forms::mciSuccessful}));
}
