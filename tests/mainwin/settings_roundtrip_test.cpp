// Every saved setting comes back through a confirmed exit and the next start, each into the
// part of the program it came from.
#include <functional>

#include "core/navigation.h"
#include "platform/os/fileinfo.h"
#include "startup_fixture.h"

namespace {

// One switch of the program and the key the settings file holds it under, reached by its own
// name rather than through the program's settings table, so that a key written from the wrong
// setting, or read into one, fails here.
struct Switch {
  const char* key;
  std::function<bool(quor::Form1&)> get;
  std::function<void(quor::Form1&, bool)> set;
};

std::vector<Switch> switches() {
  auto menu = [](const char* name, forms::Menu quor::MainForm::*item) {
    return Switch{name, [=](quor::Form1& f) { return (f.*item).Checked(); },
                  [=](quor::Form1& f, bool on) { (f.*item).setChecked(on); }};
  };
  auto flag = [](const char* name, bool quor::Shared::*member) {
    return Switch{name, [=](quor::Form1& f) { return f.shared.*member; },
                  [=](quor::Form1& f, bool on) { f.shared.*member = on; }};
  };
  auto number = [](const char* name, int quor::Shared::*member) {
    return Switch{name, [=](quor::Form1& f) { return f.shared.*member != 0; },
                  [=](quor::Form1& f, bool on) { f.shared.*member = on ? 1 : 0; }};
  };
  using M = quor::MainForm;
  using S = quor::Shared;
  return {
      menu("AutoMode", &M::SetAutoPD),
      menu("SetAutoH", &M::ZenHi),
      menu("NotIniBat", &M::InBaNotD),
      menu("TxtEdi", &M::EdiOK),
      menu("AutoPlay", &M::SetAuD),
      menu("AutoRep", &M::SetRepD),
      menu("AutoRepv2", &M::SetAuRepD),
      menu("Archive", &M::MunuASet),
      menu("Hide", &M::Hiddemset),
      menu("System", &M::SYSSet),
      flag("Rnd", &S::Rnd),
      flag("NodeExpand", &S::NodeExpand),
      flag("NodeClose", &S::NodeClose),
      flag("MinWindow_on_MainWindow", &S::MinWindow_on_MainWindow),
      flag("MinWindowSize", &S::MinWindowSize),
      number("MinWindowSizeType", &S::MinWindowSizeType),
      number("HideDirectory", &S::HideDirectory),
  };
}

class SettingsRoundTrip : public StartupTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
      writeBitmap(QStringLiteral("pics/") + name, Qt::red);
      // Read-only and not archived, so the list shows them with the archive switch off too.
      os::setAttr(QStringLiteral("c:\\pics\\") + name, os::attrReadOnly);
    }
    drives_.mkdir(u'c', "other");
    writeSettings({"LastPath=c:\\"});  // a settings file, so that the next start restores
  }
  // The value of a settings line as the last exit wrote it.
  QString written(const QString& key) const {
    for (const QString& line : quor::splitSettingsLines(programFile("imvsys.ini")))
      if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return "<none>";
  }
  void exitConfirmed() {
    script_.answer(forms::vbYes);
    window().exi_Click();
    ASSERT_EQ(endRequests_, 1);
    endRequests_ = 0;
    restart();
  }
};

}  // namespace

TEST_F(SettingsRoundTrip, EverySettingChangedComesBackWhereItBelongs) {
  quor::Form1& f = window();
  const double startBar = f.Bar.Top();
  for (const Switch& s : switches()) s.set(f, !s.get(f));
  f.Move(1230, 1110, 9330, 8130);
  shared_.StrSize = 12.25;
  shared_.SlideShowTimer = 900;
  shared_.BackcolorR = 10;
  shared_.BackcolorG = 20;
  shared_.BackcolorB = 30;
  shared_.FavPath[0] = "c:\\other";
  shared_.FavPath[1] = "c:\\pics";
  shared_.FavCount = 2;
  quor::GoPath(f, "c:\\pics");
  f.Combo1.setListIndex(1);  // BMP files
  f.File1.setListIndex(2);
  f.setWindowState(forms::vbMaximized);
  f.Bar.setTop(2100);
  f.Form_Resize();  // as a drag of the splitter ends; the layout keeps the bar on its grid
  const double bar = f.Bar.Top();
  ASSERT_NE(bar, startBar);
  std::vector<bool> changed;
  for (const Switch& s : switches()) changed.push_back(s.get(f));
  exitConfirmed();

  // The values that are no switches, under their keys as the file spells them.
  const std::pair<const char*, const char*> lines[] = {
      {"LastPath", "c:\\pics"},   {"WisndowStatas", "2"},    {"LastFileList", "2"},
      {"LastFilter", "1"},        {"StrSize", " 12.25"},     {"SlideShowTimer", "900"},
      {"BackcolorR", " 10 "},     {"BackcolorG", " 20 "},    {"BackcolorB", " 30 "},
      {"DirPath 0", "c:\\other"}, {"DirPath 1", "c:\\pics"},
  };
  for (const auto& [key, value] : lines) EXPECT_EQ(written(key), value) << key;
  EXPECT_EQ(written("Bar"), QString::number(bar));

  quor::Form1& back = window();
  const auto all = switches();
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].get(back), changed[i]) << all[i].key;
  EXPECT_EQ(back.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(back.Combo1.ListIndex(), 1);
  EXPECT_EQ(back.File1.ListIndex(), 2);
  EXPECT_EQ(back.WindowState(), forms::vbMaximized);
  EXPECT_NEAR(back.NormalLeft, 1230, 60);
  EXPECT_NEAR(back.NormalTop, 1110, 60);
  EXPECT_NEAR(back.NormalWidth, 9330, 60);
  EXPECT_NEAR(back.NormalHeight, 8130, 60);
  EXPECT_EQ(back.Bar.Top(), bar);
  EXPECT_EQ(shared_.StrSize, 12.25);
  EXPECT_EQ(shared_.SlideShowTimer, 900);
  EXPECT_EQ(shared_.BackcolorR, 10);
  EXPECT_EQ(shared_.BackcolorG, 20);
  EXPECT_EQ(shared_.BackcolorB, 30);
  EXPECT_EQ(shared_.FavCount, 2);
  EXPECT_EQ(shared_.FavPath[0], "c:\\other");
  EXPECT_EQ(shared_.FavPath[1], "c:\\pics");
  // The checks that steer controls steer them again.
  EXPECT_EQ(back.RT.Locked(), !back.EdiOK.Checked());
  EXPECT_EQ(back.File1.Archive(), back.MunuASet.Checked());
  EXPECT_EQ(back.File1.Hidden(), back.Hiddemset.Checked());
  EXPECT_EQ(back.File1.System(), back.SYSSet.Checked());
}

TEST_F(SettingsRoundTrip, EachSwitchComesBackAloneIntoItsOwnPlace) {
  std::vector<bool> defaults;
  for (const Switch& s : switches()) defaults.push_back(s.get(window()));
  const auto all = switches();
  auto spelt = [](bool on) { return QString(on ? "1" : "0"); };
  for (size_t flipped = 0; flipped < all.size(); ++flipped) {
    all[flipped].set(window(), !defaults[flipped]);
    exitConfirmed();
    for (size_t i = 0; i < all.size(); ++i) {
      const bool expected = i == flipped ? !defaults[i] : defaults[i];
      EXPECT_EQ(written(all[i].key), spelt(expected))
          << all[flipped].key << " changed, " << all[i].key << " written";
      EXPECT_EQ(all[i].get(window()), expected)
          << all[flipped].key << " changed, " << all[i].key << " read back";
    }
    all[flipped].set(window(), defaults[flipped]);
    exitConfirmed();
  }
}

// What a start saves, the next start on it saves again unchanged: the window's size and
// place do not creep by the frame the shown window gets.
TEST_F(SettingsRoundTrip, WhatAStartSavesTheNextSavesAgain) {
  const auto savedByAStart = [this] {
    restart();
    const QByteArray saved = quor::writeSettingsFile(window().currentSettings());
    writeProgramFile("imvsys.ini", saved);
    return saved;
  };
  writeProgramFile("imvsys.ini", "");
  const QByteArray first = savedByAStart();
  EXPECT_EQ(savedByAStart().toStdString(), first.toStdString());
  writeSettings({"LastPath=c:\\pics", "Width=9000", "Height=7000", "Left=300", "Top=200"});
  const QByteArray second = savedByAStart();
  EXPECT_EQ(savedByAStart().toStdString(), second.toStdString());
  // A splitter bar far below the screen: the window grows to hold the file list it makes
  // tall at the first start already.
  writeProgramFile("imvsys.ini", "Bar=29999999999\r\nLastPath=c:\\docs\\\r\nWisndowStatas=0\r\n");
  const QByteArray third = savedByAStart();
  EXPECT_EQ(savedByAStart().toStdString(), third.toStdString());
  // A bar above the lists, in a window restored minimized, which is not laid out.
  writeProgramFile(
      "imvsys.ini",
      "LastPath=c:\\docs\\\r\nWisndowStatas=1\r\nWidth=9000\r\nHeight=7000\r\nBar=3\r\n");
  const QByteArray fourth = savedByAStart();
  EXPECT_EQ(savedByAStart().toStdString(), fourth.toStdString());
}
