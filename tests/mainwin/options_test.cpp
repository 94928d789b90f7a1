#include <QDir>
#include <QWidget>

#include "core/navigation.h"
#include "dialogs/optionform.h"
#include "mainwin_fixture.h"
#include "platform/os/registry.h"

namespace {

class OptionsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "pics/a.jpg", "x");
    // The leading dot makes this file hidden, so it tells the hidden and archive settings apart.
    drives_.write(u'c', "pics/.hidden.jpg", "x");
    drives_.mkdir(u'c', "tools/susie");
    // Three plug-ins in mixed case. The two beginning with "if" are those the dialog counts as
    // usable; axpdf.spi counts only in the total.
    for (const char* name : {"ifjpeg.spi", "IFPNG.SPI", "axpdf.spi"})
      drives_.write(u'c', QString("tools/susie/") + name, "x");
    drives_.write(u'c', "other/axpdf.spi", "x");
    drives_.mkdir(u'c', "none");
    window();
    quor::DirChange(window(), "c:\\pics");
    window().Combo1.setListIndex(3);
  }
  // Opens the dialog and acts on it while it is shown; whether it was closed after.
  bool withOptions(const std::function<void(quor::OptionForm&)>& act) {
    bool closed = false;
    forms::setModalHook([&](forms::Form& form) {
      // The cast relies on the option dialog being the only modal form opened here.
      auto& d = static_cast<quor::OptionForm&>(form);
      act(d);
      // Read straight after the action, while the form object still exists: a refused OK leaves it
      // loaded, an accepted one or a cancel unloads it.
      closed = !d.loaded();
    });
    window().OptionS_Click();
    // The hook refers to locals of this call, so it must be gone before they are.
    forms::setModalHook(nullptr);
    return closed;
  }
  QString storedFolder() { return os::GetSetting("Quor", "SusiePlugin", "Path", "<none>"); }
  static void storeFolder(const QString& folder) {
    os::SaveSetting("Quor", "SusiePlugin", "Path", folder);
  }
};

}  // namespace

TEST_F(OptionsTest, OpensOnTheSecondTabShowingTheCurrentSettings) {
  quor::Form1& f = window();
  f.ZenHi.setChecked(true);
  f.EdiOK.setChecked(true);
  f.SetRepD.setChecked(true);
  shared_.HideDirectory = 1;
  shared_.NodeClose = true;
  shared_.MinWindowSizeType = 1;
  shared_.BackcolorR = 10;
  shared_.BackcolorG = 20;
  shared_.BackcolorB = 30;
  withOptions([&](quor::OptionForm& d) {
    EXPECT_EQ(d.Caption(), "Quor-Option");
    EXPECT_EQ(d.SSTab1.Tab(), 1);
    // The box shows seconds and the setting holds milliseconds: 500 becomes 0.5.
    EXPECT_EQ(d.Combo1.Text(), "0.5");
    EXPECT_EQ(d.Combo2.Text(), "10.5");
    // Whole sizes from 4 to 120 make 120 - 4 + 1 = 117 entries. The current 10.5 is not among them
    // and stands only in the text.
    EXPECT_EQ(d.Combo2.ListCount(), 117);
    EXPECT_EQ(d.Combo2.List(0), "4");
    EXPECT_EQ(d.Combo2.List(116), "120");
    // SetAutoPD is on by design next to ZenHi, and ZenHi decides which button is selected.
    EXPECT_TRUE(d.Option3.Value());
    EXPECT_FALSE(d.Option2.Value());
    // The check boxes follow the menu checks and the settings.
    EXPECT_EQ(d.Check1.Value(), 1);  // InBaNotD is on by design
    EXPECT_EQ(d.Check2.Value(), 1);
    EXPECT_EQ(d.Check3.Value(), 1);
    EXPECT_EQ(d.Check4.Value(), 0);
    EXPECT_EQ(d.Check8.Value(), 1);
    EXPECT_EQ(d.Check13.Value(), 1);
    EXPECT_EQ(d.Check14.Value(), 1);
    // With MinWindowSize off the two buttons are disabled, yet the type is selected.
    EXPECT_FALSE(d.Option4(0).Enabled());
    EXPECT_FALSE(d.Option4(1).Enabled());
    EXPECT_TRUE(d.Option4(1).Value());
    d.Check10.setValue(1);
    EXPECT_TRUE(d.Option4(0).Enabled());
    EXPECT_TRUE(d.Option4(1).Enabled());
    EXPECT_EQ(d.Picture1.BackColor(), QColor(10, 20, 30));
    d.G.setValue(200);  // the swatch follows the sliders
    EXPECT_EQ(d.Picture1.BackColor(), QColor(10, 200, 30));
    d.Command5_Click();
  });
  EXPECT_EQ(shared_.BackcolorG, 20);  // cancelled: nothing applied
  EXPECT_TRUE(f.ZenHi.Checked());

  shared_.MinWindowSizeType = 7;  // only a hand-edited file holds it: no button is chosen
  withOptions([&](quor::OptionForm& d) {
    EXPECT_FALSE(d.Option4(0).Value());
    EXPECT_FALSE(d.Option4(1).Value());
    d.Command4_Click();
  });
  // The 7 does not survive an OK: with neither button chosen the type becomes 1.
  EXPECT_EQ(shared_.MinWindowSizeType, 1);
}

TEST_F(OptionsTest, RefusedIntervalsAndSizesKeepTheDialogOpenAndApplyNothing) {
  const QString interval = QStringLiteral("スライドショーの間隔には0.1秒以上の値が必要です");
  const QString size =
      QStringLiteral("テキスト全画面表示時の標準文字サイズは4ポイント以上必要です");
  struct Row {
    const char *interval, *size, *message;
  } rows[] = {{"", "10.5", "i"},    {"0.09", "10.5", "i"}, {"0", "10.5", "i"},
              {"abc", "10.5", "i"}, {"1", "3.9", "s"},     {"0.01", "2", "i"}};
  for (const Row& r : rows) {
    script_.clearTranscript();
    EXPECT_FALSE(withOptions([&](quor::OptionForm& d) {
      // This choice would switch SetAutoPD off if it were applied, which makes the check after the
      // refusal meaningful.
      d.Option1.setValue(true);
      d.Combo1.setText(r.interval);
      d.Combo2.setText(r.size);
      d.Command4_Click();
    })) << r.interval;
    EXPECT_EQ(script_.messages(), QStringList({r.message[0] == 'i' ? interval : size}))
        << r.interval;
    EXPECT_TRUE(window().SetAutoPD.Checked()) << r.interval;
    EXPECT_EQ(shared_.SlideShowTimer, 500);
  }
  EXPECT_EQ(storedFolder(), "<none>");  // not even the folder was stored

  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    // The limits themselves are accepted: 0.1 seconds become 100 milliseconds.
    d.Combo1.setText("0.1");
    d.Combo2.setText("4");
    d.Command4_Click();
  }));
  EXPECT_EQ(shared_.SlideShowTimer, 100);
  EXPECT_EQ(shared_.StrSize, 4.0);
}

TEST_F(OptionsTest, ARefusedValuePutsTheFocusInItsBox) {
  // The box the dialog's focus lies in (or in a part of it, such as its text field).
  const auto holdsFocus = [](quor::OptionForm& d, forms::ComboBox& box) {
    const QWidget* focus = d.window()->focusWidget();
    return focus && (focus == box.widget() || box.widget()->isAncestorOf(focus));
  };
  struct Row {
    const char *interval, *size;
    bool intervalRefused;
  } rows[] = {{"0", "10.5", true}, {"1", "3.9", false}};
  for (const Row& r : rows) {
    withOptions([&](quor::OptionForm& d) {
      forms::ComboBox& refused = r.intervalRefused ? d.Combo1 : d.Combo2;
      forms::ComboBox& other = r.intervalRefused ? d.Combo2 : d.Combo1;
      d.SSTab1.setTab(3);  // the full-screen page, where the two boxes are
      d.Combo1.setText(r.interval);
      d.Combo2.setText(r.size);
      other.SetFocus();  // where the user left it
      ASSERT_TRUE(holdsFocus(d, other));
      d.Command4_Click();
      EXPECT_TRUE(holdsFocus(d, refused)) << r.interval << " " << r.size;
    });
  }
}

TEST_F(OptionsTest, OkSetsTheMenuChecksTheFileListAndTheSharedSettings) {
  quor::Form1& f = window();
  ASSERT_EQ(f.File1.ListCount(), 1);  // a.jpg, archive only
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    // Option1 leaves both SetAutoPD and ZenHi off.
    d.Option1.setValue(true);
    d.Combo1.setText("2");
    d.Combo2.setText("12.5");
    d.Check2.setValue(1);
    d.Check3.setValue(0);
    d.Check4.setValue(1);
    d.Check6.setValue(1);
    d.Check7.setValue(1);
    d.Check9.setValue(1);
    d.Check10.setValue(1);
    d.Option4(1).setValue(true);
    d.Check11.setValue(1);
    d.Check14.setValue(1);
    d.R.setValue(0);
    d.G.setValue(128);
    d.B.setValue(255);
    d.Command4_Click();
  }));
  EXPECT_FALSE(f.SetAutoPD.Checked());
  EXPECT_FALSE(f.ZenHi.Checked());
  EXPECT_TRUE(f.EdiOK.Checked());
  // Allowing edits and unlocking the text pane go together.
  EXPECT_FALSE(f.RT.Locked());
  EXPECT_FALSE(f.MunuASet.Checked());
  EXPECT_TRUE(f.Hiddemset.Checked());
  EXPECT_FALSE(f.File1.Archive());
  EXPECT_TRUE(f.File1.Hidden());
  // Archive-only files are gone from the list; the hidden one is not archive-only either
  // and stays out with them.
  EXPECT_EQ(f.File1.ListCount(), 0);
  EXPECT_TRUE(f.SetAuD.Checked());
  EXPECT_EQ(shared_.SlideShowTimer, 2000);
  EXPECT_EQ(shared_.StrSize, 12.5);
  EXPECT_TRUE(shared_.Rnd);
  EXPECT_TRUE(shared_.NodeExpand);
  EXPECT_FALSE(shared_.NodeClose);
  EXPECT_TRUE(shared_.MinWindow_on_MainWindow);
  EXPECT_TRUE(shared_.MinWindowSize);
  EXPECT_EQ(shared_.MinWindowSizeType, 1);
  EXPECT_EQ(shared_.HideDirectory, 1);
  EXPECT_EQ(std::tuple(shared_.BackcolorR, shared_.BackcolorG, shared_.BackcolorB),
            std::tuple(0, 128, 255));
  // An OK repaints the picture and its frame at once, besides storing the three colour values.
  EXPECT_EQ(f.MP.BackColor(), QColor(0, 128, 255));
  EXPECT_EQ(f.BP.BackColor(), QColor(0, 128, 255));

  // Option3 turns ZenHi on alone; "すべて表示" shows the hidden file.
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    d.Option3.setValue(true);
    // One button sets all three attribute boxes.
    d.Command1_Click();
    EXPECT_EQ(std::tuple(d.Check3.Value(), d.Check4.Value(), d.Check5.Value()),
              std::tuple(1, 1, 1));
    d.Command4_Click();
  }));
  EXPECT_TRUE(f.ZenHi.Checked());
  EXPECT_FALSE(f.SetAutoPD.Checked());
  // With the archive and hidden flags both on, a.jpg and .hidden.jpg are listed.
  EXPECT_EQ(f.File1.ListCount(), 2);
}

TEST_F(OptionsTest, PluginFolderCountsItsPluginsAndIsStoredWhenChosen) {
  storeFolder("c:\\tools\\susie");
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    EXPECT_EQ(d.Label8.Caption(), "c:\\tools\\susie");
    EXPECT_EQ(d.Label7.Caption(),
              QStringLiteral("このフォルダにはSusiePlugingが 3個有ります内、 2個がQuorに有効です"));
    d.Dir1.setPath("c:\\other");
    EXPECT_EQ(
        d.Label7.Caption(),
        QStringLiteral(
            "このフォルダにはSusiePlugingが 1個有りますがQuorに有効なプラグインは有りません"));
    d.Dir1.setPath("c:\\none");
    EXPECT_EQ(d.Label7.Caption(), QStringLiteral("このフォルダにはSusiePluginはありません"));
    d.Dir1.setPath("c:\\tools\\susie");
    d.Command4_Click();
  }));
  EXPECT_EQ(storedFolder(), "c:\\tools\\susie");
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    d.Dir1.setPath("c:\\");
    d.Command4_Click();
  }));
  EXPECT_EQ(storedFolder(), "c:");

  // Without a stored folder the dialog shows the folder start-up uses.
  storeFolder("");
  shared_.SpiFolder = "c:\\other";
  withOptions([&](quor::OptionForm& d) {
    EXPECT_EQ(d.Dir1.Path(), "c:\\other");
    d.Command5_Click();
  });
  EXPECT_EQ(storedFolder(), "");
}

TEST_F(OptionsTest, AFolderThatCannotBeShownStillLetsTheDialogOpen) {
  drives_.addMissingDrive(u'e');
  for (const char* stored : {"e:\\susie", "c:\\gone\\away", "/home/someone/susie", "::"}) {
    storeFolder(stored);
    EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
      EXPECT_EQ(d.Dir1.Path(), os::AppPath()) << stored;
      EXPECT_EQ(d.Label8.Caption(), os::AppPath()) << stored;
      d.Command4_Click();
    })) << stored;
    // What the lists fell back to is not the user's choice: the stored folder stays.
    EXPECT_EQ(storedFolder(), stored);
  }
}

// The start-up folder (the program folder's susie, which the build does not make) cannot be
// shown either: an OK given for another setting stores no folder at all.
TEST_F(OptionsTest, OkWithoutAChosenFolderStoresNone) {
  ASSERT_FALSE(QDir(drives_.home() + "/susie").exists());
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    d.Combo1.setText("4");
    d.Command4_Click();
  }));
  EXPECT_EQ(shared_.SlideShowTimer, 4000);
  EXPECT_EQ(storedFolder(), "<none>");
}

TEST_F(OptionsTest, AFailedRegistryWriteIsReportedAndTheRestStaysApplied) {
  // A folder where the store's file belongs: the store cannot be replaced.
  QDir().mkpath(drives_.root() + "/config/Quor/registry.ini");
  EXPECT_TRUE(withOptions([&](quor::OptionForm& d) {
    d.Combo1.setText("4");
    d.Dir1.setPath("c:\\tools\\susie");
    d.Command4_Click();
  }));
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(
      script_.messages()[0].startsWith(QStringLiteral("SusiePluginの場所を保存できませんでした")));
  EXPECT_TRUE(script_.messages()[0].contains(os::registryFilePath()));
  EXPECT_EQ(shared_.SlideShowTimer, 4000);
}

TEST_F(OptionsTest, DefaultsThenCancelChangeOnlyTheColours) {
  quor::Form1& f = window();
  // The colours are moved off their defaults first, so that resetting them can be seen.
  shared_.BackcolorR = 200;
  f.MP.setBackColor(QColor(200, 255, 255));
  const quor::SettingsRecord before = f.currentSettings();
  withOptions([&](quor::OptionForm& d) {
    // Command3 writes the default colours into the shared settings right away, which is why they
    // outlast the cancel below; its other defaults stay in the dialog's controls.
    d.Command3_Click();
    EXPECT_TRUE(d.Option3.Value());
    EXPECT_EQ(d.Combo1.Text(), "3");
    EXPECT_EQ(d.Combo2.Text(), "10.5");
    EXPECT_EQ(d.Check10.Value(), 1);
    EXPECT_TRUE(d.Option4(0).Enabled());
    EXPECT_TRUE(d.Option4(0).Value());
    EXPECT_EQ(d.Check4.Value(), 0);
    EXPECT_EQ(d.Picture1.BackColor(), QColor(0, 0, 0));
    d.Command5_Click();
  });
  EXPECT_EQ(std::tuple(shared_.BackcolorR, shared_.BackcolorG, shared_.BackcolorB),
            std::tuple(0, 0, 0));
  EXPECT_EQ(f.MP.BackColor(), QColor(200, 255, 255));  // until the next start
  quor::SettingsRecord after = f.currentSettings();
  // With the three colours put back, a single comparison covers all the other settings in the
  // record.
  after.BackcolorR = before.BackcolorR;
  after.BackcolorG = before.BackcolorG;
  after.BackcolorB = before.BackcolorB;
  EXPECT_EQ(after, before);
}

namespace {
class OptionsTwoDrivesTest : public MainWindowTest {
 protected:
  // The string names the drives to create, here c and d.
  OptionsTwoDrivesTest() : MainWindowTest("cd") {}
};
}  // namespace

TEST_F(OptionsTwoDrivesTest, ADriveThatFailsFallsBackToTheSecondEntryOnce) {
  drives_.mkdir(u'c', "susie");
  drives_.mkdir(u'd', "sub");
  window();
  os::SaveSetting("Quor", "SusiePlugin", "Path", "c:\\susie");
  // The hook is set by hand because withOptions belongs to the other fixture.
  forms::setModalHook([&](forms::Form& form) {
    auto& d = static_cast<quor::OptionForm&>(form);
    // The checks below rest on d being the second entry; if it is not, this leaves the hook at
    // once.
    ASSERT_EQ(d.Drive1.List(1).left(2), "d:");
    // The drive in the list goes away under it: the second entry takes over, silently.
    QDir(drives_.host(u'c')).removeRecursively();
    // Calling the handler directly stands for the user picking the drive whose folder has just
    // gone.
    d.Drive1_Change();
    EXPECT_EQ(d.Drive1.ListIndex(), 1);
    EXPECT_EQ(d.Dir1.Path().left(3), "d:\\");
    // When the second entry fails as well the lists stay as they are; nothing loops.
    QDir(drives_.host(u'd')).removeRecursively();
    d.Drive1_Change();
    EXPECT_EQ(d.Drive1.ListIndex(), 1);
    d.Command5_Click();
  });
  window().OptionS_Click();
  forms::setModalHook(nullptr);
  // Both failures passed without a message box.
  EXPECT_TRUE(script_.messages().isEmpty());
}
