// The start-up sequence: the tray decision, the splash window, the defaults and the timer.
#include "mainwin/opform.h"
#include "platform/os/registry.h"
#include "startup_fixture.h"

namespace {

using StartSequenceTest = StartupTest;

// A stored number other than zero starts the program in the tray, so "2" and "-1" count like "1",
// while "0", an empty string and no value do not. With "0" stored the command line can still ask
// for the tray: /T as the sole argument does, but the lower-case /t and /T followed by another
// argument do not.
TEST_F(StartSequenceTest, TrayStartFromTheRegistryAndTheCommandLine) {
  struct Row {
    const char* value;  // nullptr: no value stored
    QStringList command;
    bool tray;
  } rows[] = {
      {"1", {}, true},     {"2", {}, true},      {"-1", {}, true},
      {"0", {}, false},    {"", {}, false},      {nullptr, {}, false},
      {"0", {"/T"}, true}, {"0", {"/t"}, false}, {"0", {"/T", "x"}, false},
  };
  for (const Row& r : rows) {
    restart();
    // The registry file outlives restart(), so it is removed here; otherwise the row without a
    // stored value would read the one left by the row before it. Value and command line must both
    // be set before window(), since the decision falls during start-up.
    QFile::remove(os::registryFilePath());
    if (r.value) os::SaveSetting("Quor", "Task", "Task", r.value);
    setCommandLine(r.command);
    quor::Form1& f = window();
    const std::string row =
        std::string(r.value ? r.value : "none") + " " + r.command.join(' ').toStdString();
    EXPECT_EQ(shared_.TaskStart, r.tray) << row;
    EXPECT_EQ(forms::notifyIconOf(f.TrayIconData.window, 0) != nullptr, r.tray) << row;
    // Where the desktop has no tray the window waits minimised.
    EXPECT_EQ(bool(f.window()->windowState() & Qt::WindowMinimized), r.tray) << row;
    EXPECT_TRUE(f.Visible()) << row;
    EXPECT_EQ(f.opForm, nullptr) << row;
  }
}

TEST_F(StartSequenceTest, DefaultsTooltipsAndFirstLayout) {
  // Stored before the first window() call, so that start-up finds it and the default folder does
  // not apply.
  os::SaveSetting("Quor", "SusiePlugin", "Path", "c:\\plugins");
  quor::Form1& f = window();
  EXPECT_EQ(shared_.SpiFolder, "c:\\plugins");
  EXPECT_EQ(shared_.AppTitle, "Quor");
  EXPECT_EQ(shared_.SlideShowTimer, 500);
  EXPECT_DOUBLE_EQ(shared_.StrSize, 10.5);
  // Three full components of 255 add up to 765, which is white.
  EXPECT_EQ(shared_.BackcolorR + shared_.BackcolorG + shared_.BackcolorB, 3 * 255);
  EXPECT_TRUE(shared_.ViewReady);
  EXPECT_FALSE(shared_.TaskStart);
  EXPECT_EQ(f.Dir1.ToolTipText(), QStringLiteral("フォルダを選択します。"));
  EXPECT_EQ(f.Combo1.ToolTipText(),
            QStringLiteral("ファイルフィルターです。ファイルの種類を選択します。"));
  EXPECT_EQ(f.Drive1.ToolTipText(), QStringLiteral("ドライブを選択します。"));
  EXPECT_EQ(f.File1.ToolTipText(), QStringLiteral("ファイルを選択します"));
  EXPECT_EQ(f.Bytes.ToolTipText(), QStringLiteral("ファイルサイズです。"));
  EXPECT_EQ(f.Bar.ToolTipText(),
            QStringLiteral("こののバーでディレクトリコントロールと表示領域の割合を変更できます"));
  EXPECT_FALSE(f.HideMenu.Visible());
  EXPECT_EQ(f.TV.LabelEdit(), forms::tvwManual);
  EXPECT_DOUBLE_EQ(f.MMC.Top(), -800);
  EXPECT_DOUBLE_EQ(f.Combo2.Left(), 0);
  EXPECT_TRUE(f.Combo2.Visible());
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), forms::vbNormal);
  EXPECT_EQ(f.Caption(), "Quor - " + f.Dir1.Path());
  // Built from the file list's own path and count, so the check holds whatever the start folder
  // contains.
  const QString status = QStringLiteral("not file find   ") + f.File1.Path() +
                         QStringLiteral("内") + QString::number(f.File1.ListCount()) +
                         QStringLiteral("のオブジェクト");
  EXPECT_EQ(f.STB.SimpleText(), status);
  EXPECT_EQ(f.Info.Caption(), QStringLiteral("探査対象 _ ") + status);
  // The record is filled on a normal start too, without an icon being added. Its 88 bytes are 24
  // bytes of fields and a 64-byte text.
  EXPECT_EQ(f.TrayIconData.size, 88u);
  EXPECT_EQ(f.TrayIconData.flags, 7u);
  EXPECT_EQ(f.TrayIconData.callbackMessage, 0x200u);
  EXPECT_EQ(f.opForm, nullptr);  // the splash window is closed
  // The second start has no stored path and falls back to the susie folder below the program
  // folder. From here on f refers to the dropped window and must not be used.
  restart();
  QFile::remove(os::registryFilePath());
  window();
  // The program folder is a drive of its own here: its root gets no doubled separator.
  EXPECT_EQ(os::AppPath(), "d:\\");
  EXPECT_EQ(shared_.SpiFolder, "d:\\susie");
}

TEST_F(StartSequenceTest, SplashWindowShowsThePictureAndOneProgressLine) {
  QDir().mkpath(drives_.home() + "/pd1");
  QImage picture(399, 239, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 200));
  picture.save(drives_.home() + "/pd1/ti.tex", "BMP");
  quor::Form1& f = window();
  f.showSplash();
  ASSERT_NE(f.opForm, nullptr);
  quor::OPForm& splash = *f.opForm;
  EXPECT_TRUE(splash.Visible());
  // At 15 twips per pixel the 399 by 239 picture measures 5985 by 3585 twips; the tolerance is one
  // pixel.
  EXPECT_NEAR(splash.ScaleWidth(), 5985, 15);
  EXPECT_NEAR(splash.ScaleHeight(), 3585, 15);
  const double left = qRound64(forms::Screen::Width()) / 2 - qRound64(splash.Width()) / 2;
  EXPECT_NEAR(splash.Left(), left, 15);

  f.OPt();
  EXPECT_DOUBLE_EQ(splash.CurrentX(), 10);
  EXPECT_DOUBLE_EQ(splash.CurrentY(), splash.Height() * 0.95);
  splash.Print(QStringLiteral("ファイルパターン初期化"));
  // Counts the pixels in the bottom tenth that differ from the picture's colour. The progress line
  // starts at 95% of the height and so falls inside; for a shot 239 pixels high the scan covers
  // rows 215 to 238.
  const auto textPixels = [&] {
    const QImage shot = splash.snapshot();
    int n = 0;
    for (int y = shot.height() * 90 / 100; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) != QColor(0, 0, 200).rgb()) ++n;
    return n;
  };
  EXPECT_EQ(QColor(splash.snapshot().pixel(200, 50)), QColor(0, 0, 200));
  EXPECT_GT(textPixels(), 20);
  f.OPt();  // the next line replaces the previous one
  EXPECT_EQ(textPixels(), 0);
  f.closeSplash();
  EXPECT_EQ(f.opForm, nullptr);

  // A missing picture leaves the window without one.
  QFile::remove(drives_.home() + "/pd1/ti.tex");
  f.showSplash();
  EXPECT_TRUE(f.opForm->Picture().isNull());
  f.closeSplash();
}

TEST_F(StartSequenceTest, TimerMakesTheCurrentFolderCurrentWhenNothingWasShown) {
  writeBitmap("first.bmp", Qt::green);
  quor::Form1& f = window();
  EXPECT_EQ(f.Timer1.Interval(), 1000);
  EXPECT_FALSE(shared_.FirstShown);
  EXPECT_TRUE(f.MP.Picture().isNull());
  // Switched on first, so that the check after the call proves the handler itself turns the timer
  // off. Calling the handler directly avoids waiting out the interval.
  f.Timer1.setEnabled(true);
  f.Timer1_Timer();
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_EQ(f.File1.FileName(), "first.bmp");
  EXPECT_EQ(shared_.SelFile, "c:\\first.bmp");
  // Without a filter selected (a first start) the folder's first file is not previewed.
  EXPECT_TRUE(f.MP.Picture().isNull());
}

}  // namespace
