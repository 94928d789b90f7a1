/*
 * Tests playing, repeating, stopping and resetting in the media panel with a real tone. The
 * fixture selects the tone through a folder change and a type filter, then wraps MMC.Done to count
 * completions on their way to the window's handler. Playback runs on the event loop, so a test
 * clicks, waits for a number of completions and then checks captions, buttons and the device mode.
 */
#include <QTest>

#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "support/wav_writer.h"

namespace {

// The media panel showing a short tone; every completion is counted before the window's
// own handler runs.
class MediaPanelTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "m/tone.wav", testing_support::wavBytes(250));
    quor::Form1& f = window();
    quor::DirChange(f, "c:\\m");
    f.Combo1.setListIndex(10);
    ASSERT_EQ(shared_.SelFile, "c:\\m\\tone.wav");
    // This replaces the window's own handler, so it must pass the code on: without MMC_Done there
    // would be no repeat, no question and no reset.
    f.MMC.Done = [this, &f](int code) {
      ++completions_;
      f.MMC_Done(code);
    };
    script_.clearTranscript();
  }
  bool waitForCompletions(int n) {
    // qWaitFor runs the event loop until the count is reached and returns false after 15 seconds.
    return QTest::qWaitFor([&] { return completions_ >= n; }, 15000);
  }
  int completions_ = 0;
};

}  // namespace

TEST_F(MediaPanelTest, RepeatPlaysAgainUntilStopStopsForGood) {
  quor::Form1& f = window();
  EXPECT_EQ(f.OPM.Caption(), "c:\\m\\tone.wav");
  f.Check1.setValue(1);
  f.Command4_Click();
  EXPECT_EQ(f.NoeP.Caption(), QStringLiteral("再生中"));
  EXPECT_FALSE(f.Command4.Enabled());
  // The click accounts for one completion only; a second can come only from a restart.
  ASSERT_TRUE(waitForCompletions(2));  // played to the end twice: repeat works
  EXPECT_EQ(f.MMC.Mode(), forms::mciModePlay);
  f.Command5_Click();
  EXPECT_EQ(f.Check1.Value(), 0);
  EXPECT_EQ(f.NoeP.Caption(), QStringLiteral("停止"));
  EXPECT_TRUE(f.Command4.Enabled() && f.Command5.Enabled());
  const int stoppedAt = completions_;
  // The wait gives an unwanted restart time to show up as a further completion.
  QTest::qWait(700);
  EXPECT_EQ(completions_, stoppedAt);  // a stop is not a completion: nothing restarts
  EXPECT_NE(f.MMC.Mode(), forms::mciModePlay);
  EXPECT_TRUE(script_.messages().isEmpty());
}

TEST_F(MediaPanelTest, AnsweringNoToTheRepeatQuestionClosesTheDeviceUntilReset) {
  quor::Form1& f = window();
  f.SetRepD.setChecked(true);
  f.Check1.setValue(1);
  // The question comes from inside the completion handler, so the answer must be queued before
  // playing starts.
  script_.answer(forms::vbNo);
  f.Command4_Click();
  ASSERT_TRUE(waitForCompletions(1));
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral("リピートしますか？\r\nc:\\m\\tone.wav")}));
  EXPECT_EQ(script_.transcript()[0].style, forms::vbYesNo);
  EXPECT_EQ(f.Check1.Value(), 0);
  EXPECT_EQ(f.MMC.Mode(), forms::mciModeNotOpen);
  f.Command4_Click();  // nothing to play
  EXPECT_EQ(f.MMC.Mode(), forms::mciModeNotOpen);

  // Reset opens the device again after the refusal closed it, which Command4 alone did not do.
  f.Command8_Click();
  EXPECT_EQ(f.MMC.Mode(), forms::mciModeStop);
  EXPECT_EQ(f.NoeP.Caption(), QStringLiteral("停止"));
  EXPECT_TRUE(f.Command4.Enabled() && f.Command5.Enabled() && f.Check1.Enabled());
  EXPECT_EQ(f.OPM.Caption(), "c:\\m\\tone.wav");  // shown again through the preview
}

TEST_F(MediaPanelTest, WithoutRepeatTheEndResetsThePanel) {
  quor::Form1& f = window();
  f.Command4_Click();
  ASSERT_TRUE(waitForCompletions(1));
  EXPECT_EQ(f.NoeP.Caption(), QStringLiteral("停止"));
  EXPECT_TRUE(f.Command4.Enabled() && f.Command5.Enabled() && f.Check1.Enabled());
  // Stopped, not closed: only the refused repeat closes the device.
  EXPECT_EQ(f.MMC.Mode(), forms::mciModeStop);
  QTest::qWait(500);
  EXPECT_EQ(completions_, 1);
}
