// Shut-down: the question, what a confirmed exit writes, the immediate exit, failed writes.
#include "mainwin/filterfile.h"
#include "platform/os/registry.h"
#include "startup_fixture.h"
#include "support/full_disk.h"
#include "support/test_plugins.h"

#include <QDir>
#include <QFile>

namespace {

using quor::FilterCell;

// Starts from a settings file with known values, so that a test can tell what an exit wrote from
// what was there before. script_ supplies the answers to message boxes and records each box shown.
// endRequests_ counts the requests to end the process, which lets a test go on after an exit.
class ShutdownTest : public StartupTest {
 protected:
  void SetUp() override {
    // Two pictures are needed because LastFileList=1 selects the second entry of the list.
    writeBitmap("pics/b.bmp", Qt::green);
    writeBitmap("pics/c.bmp", Qt::red);
    writeSettings({"LastPath=c:\\pics", "LastFilter=1", "LastFileList=1", "Left=1200", "Top=900",
                   "Width=9000", "Height=8000"});
  }
  // The value of a settings line as written.
  QString writtenValue(const QString& key) const {
    for (const QString& line : quor::splitSettingsLines(programFile("imvsys.ini")))
      if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    // Keeps an absent key apart from a key written with an empty value.
    return "<none>";
  }
  // The index picks the box within the transcript. The assertion leaves only this helper when
  // there are too few boxes, which keeps the access below in range; the calling test runs on.
  void expectQuestion(int index = 0) const {
    ASSERT_GT(script_.transcript().size(), static_cast<size_t>(index));
    const auto& box = script_.transcript()[index];
    EXPECT_EQ(box.prompt, QStringLiteral("終了しますか?"));
    EXPECT_EQ(box.title, "Quor");
    EXPECT_EQ(box.style, forms::vbYesNo);
  }
};

TEST_F(ShutdownTest, EveryWayOfClosingAsksAndNoKeepsTheProgram) {
  quor::Form1& f = window();
  const QByteArray before = programFile("imvsys.ini");
  // Two menu commands, then unloading from the window's own menu, by the end of the Windows
  // session and by the task manager.
  const std::function<void()> closings[] = {
      [&] { f.exi_Click(); },
      [&] { f.exit_Click(); },
      [&] { f.Unload(forms::vbFormControlMenu); },
      [&] { f.Unload(forms::vbAppWindows); },
      [&] { f.Unload(forms::vbAppTaskManager); },
  };
  for (const auto& close : closings) {
    // Without this, expectQuestion would look at the box of the first closing every time.
    script_.clearTranscript();
    script_.answer(forms::vbNo);
    close();
    expectQuestion();
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(f.Visible());
  }
  EXPECT_EQ(endRequests_, 0);
  EXPECT_EQ(programFile("imvsys.ini"), before);
  EXPECT_EQ(programFile("Viv011.vaf"), "<missing>");
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task", "none"), "none");
}

TEST_F(ShutdownTest, YesWritesEverythingAndEndsTheProcess) {
  quor::Form1& f = window();
  // One row with both kinds of cell, text and number, so that the filter file has something of its
  // own to write.
  shared_.FilterTable[0] = {FilterCell::text("Texts"), FilterCell::text("*.txt"),
                            FilterCell::number(1)};
  shared_.FavPath[0] = "c:\\pics";
  shared_.FavPath[1] = "c:\\";
  shared_.FavCount = 2;
  f.ZenHi.setChecked(true);
  shared_.StrSize = 12.25;
  script_.answer(forms::vbYes);
  f.exi_Click();
  expectQuestion();
  EXPECT_EQ(endRequests_, 1);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(writtenValue("LastPath"), "c:\\pics");
  EXPECT_EQ(writtenValue("WisndowStatas"), "0");
  EXPECT_EQ(writtenValue("LastFilter"), "1");
  EXPECT_EQ(writtenValue("LastFileList"), "1");
  EXPECT_EQ(writtenValue("SetAutoH"), "1");
  EXPECT_EQ(writtenValue("StrSize"), " 12.25");
  EXPECT_EQ(writtenValue("DirPath 1"), "c:\\");
  // The expected bytes are made from the table after the exit, so the exit must leave the table in
  // memory unchanged.
  EXPECT_EQ(programFile("Viv011.vaf"), quor::writeFilterFile(shared_.FilterTable));
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task"), "0");
  EXPECT_EQ(script_.transcript().size(), 1u);  // nothing else was asked or reported
}

TEST_F(ShutdownTest, TheNextStartComesBackAsItWasLeft) {
  quor::Form1& f = window();
  f.InBaNotD.setChecked(false);
  f.EdiOK.setChecked(true);
  shared_.SlideShowTimer = 900;
  shared_.BackcolorG = 12;
  shared_.HideDirectory = 1;
  f.File1.setListIndex(0);
  // Taken before the exit unloads the window. After the restart the window has to be fetched anew.
  const quor::SettingsRecord left = f.currentSettings();
  script_.answer(forms::vbYes);
  f.Unload(forms::vbFormControlMenu);
  restart();
  quor::Form1& again = window();
  quor::SettingsRecord back = again.currentSettings();
  // The frame the shown window gets may add a few pixels to its measured rectangle.
  for (auto field : {&quor::SettingsRecord::Left, &quor::SettingsRecord::Top,
                     &quor::SettingsRecord::Width, &quor::SettingsRecord::Height}) {
    // The rectangle is compared with a tolerance and then copied over, so that the comparison of
    // whole records below checks every other field exactly.
    EXPECT_NEAR(*(back.*field), *(left.*field), 60);
    back.*field = left.*field;
  }
  EXPECT_EQ(back, left);
}

TEST_F(ShutdownTest, AMaximisedWindowWritesItsStateAndNormalRectangle) {
  quor::Form1& f = window();
  // Read before maximising, because these are the values the file must hold afterwards, not the
  // size of the maximised window.
  const int width = f.NormalWidth, left = f.NormalLeft;
  f.setWindowState(forms::vbMaximized);
  EXPECT_EQ(f.WindowState(), forms::vbMaximized);
  script_.answer(forms::vbYes);
  f.exi_Click();
  EXPECT_EQ(writtenValue("WisndowStatas"), "2");
  EXPECT_EQ(writtenValue("Width"), QString::number(width));
  EXPECT_EQ(writtenValue("Left"), QString::number(left));
}

TEST_F(ShutdownTest, ImmediateExitWritesNothing) {
  quor::Form1& f = window();
  const QByteArray before = programFile("imvsys.ini");
  // This way out asks nothing, hides the window and requests the end at once. The settings, the
  // filter file and the tray value stay as they were.
  f.Dexit_Click();
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(endRequests_, 1);
  EXPECT_TRUE(script_.transcript().empty());
  EXPECT_EQ(programFile("imvsys.ini"), before);
  EXPECT_EQ(programFile("Viv011.vaf"), "<missing>");
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task", "none"), "none");
}

TEST_F(ShutdownTest, AFailedWriteIsReportedTheOldFileKeptAndTheProgramStillEnds) {
  writeProgramFile("Viv011.vaf", "\"Old\",,,");
  quor::Form1& f = window();
  const QByteArray settings = programFile("imvsys.ini");
  script_.answer(forms::vbYes);
  {
    // The limit applies to this block, which holds nothing but the exit. The tray value gets
    // through, while the settings and the filter file fail.
    testing_support::FullDisk full(100);  // room for the tray value only
    f.exi_Click();
  }
  EXPECT_EQ(endRequests_, 1);
  EXPECT_EQ(programFile("imvsys.ini"), settings);
  EXPECT_EQ(programFile("Viv011.vaf"), "\"Old\",,,");
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task"), "0");
  const QStringList shown = script_.messages();
  // The question is the first message, followed by one report for each failed file, settings
  // before filters. The first failure therefore does not stop the second write from being tried.
  ASSERT_EQ(shown.size(), 3);
  EXPECT_TRUE(shown[1].contains("imvsys.ini")) << shown[1].toStdString();
  EXPECT_TRUE(shown[2].contains("Viv011.vaf")) << shown[2].toStdString();
}

}  // namespace

TEST_F(ShutdownTest, AConfirmedExitFreesEveryPluginAndTheCipher) {
  const QString folder = drives_.home() + "/susie";
  QDir().mkpath(folder);
  // The plugins have to be in the folder before the window is used, since the count is checked
  // straight after.
  QFile::copy(testing_support::testPluginPath("IFpng_test.spi"), folder + "/IFa.spi");
  QFile::copy(testing_support::testPluginPath("IFnopattern.spi"), folder + "/IFb.spi");
  quor::Form1& f = window();
  // Both plugins and the cipher must be present before the exit, or the zero handles and the empty
  // pointer checked afterwards would prove nothing.
  ASSERT_EQ(shared_.plugins.count(), 2);
  ASSERT_TRUE(shared_.AngsDL);
  EXPECT_EQ(shared_.AngsDL->TitleName(), "Quor");
  script_.answer(forms::vbYes);
  f.exi_Click();
  EXPECT_EQ(shared_.plugins.SpiHandle[0], 0);
  EXPECT_EQ(shared_.plugins.SpiHandle[1], 0);
  EXPECT_FALSE(shared_.AngsDL);
  EXPECT_EQ(endRequests_, 1);
}
