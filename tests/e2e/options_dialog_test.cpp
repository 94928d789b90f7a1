// The real program's options dialog, driven by real keys and clicks: what OK applies is
// written at a confirmed exit and comes back at the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

using namespace e2e;

// Where the dialog's controls are, in its client pixels (design twips / 15, inside the tab
// strip's page).
constexpr int kPageX = 2, kPageY = 24;
QPoint onPage(int x, int y) { return {kPageX + x, kPageY + y}; }
const QPoint kTab[] = {{40, 12}, {140, 12}, {245, 12}, {360, 12}};
const QPoint kCheck11 = onPage(16, 18);  // audio: play on selection
const QPoint kCheck4 = onPage(30, 58);   // files: hidden files
const QPoint kOption3 = onPage(30, 92);
const QPoint kShowAll = onPage(74, 120);  // files: すべて表示  // full screen: keep the ratio
const QPoint kCombo1 = onPage(316, 30), kCombo2 = onPage(316, 64);
const QPoint kSliderR = onPage(120, 45), kSliderG = onPage(120, 81), kSliderB = onPage(120, 117);
const QPoint kSwatch = onPage(203, 13);
// The folder list's rows: the root, c:\plugins, c:\plugins\old (the stored folder).
QPoint folderRow(int row) { return onPage(270, 44 + 1 + 21 * row + 10); }
const QPoint kOk(325, 206), kCancel(422, 206), kDefaults(516, 206);

class OptionsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = root_.path();
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QDir().mkpath(root + "/c/pics");
    picture.save(root + "/c/pics/tiny.bmp", "BMP");
    for (const char* name : {"IFgood.spi", "ifother.spi", "axpdf.spi", "old/keep.txt"})
      writeFile(root + "/c/plugins/" + name, "x");
    writeProgramFolder(root + "/home", "LastPath=c:\\pics\r\nLastFilter=1\r\nLastFileList=0\r\n");
    writeFile(root + "/config/Quor/registry.ini", "[Quor\\SusiePlugin]\nPath=c:\\plugins\\old\n");
  }
  bool start() { return startSettled(quor_, root_.path()); }
  QString openOptions() {
    quor_.key("ctrl+o");
    return waitForCaption("Quor-Option");
  }
  void click(const QString& w, QPoint p, int repeat = 1) { clickIn(w, p.x(), p.y(), 1, repeat); }
  // Replaces a combo box's text with real keys.
  void retype(const QString& w, QPoint box, const QString& text) {
    click(w, box);
    keysIn(w, {"End", "shift+Home", "BackSpace"});
    if (!text.isEmpty()) typeIn(w, text);
  }
  QByteArray settings() const { return readFile(root_.path() + "/home/imvsys.ini"); }
  std::string value(const QString& key) const {
    return settingsValue(settings(), key).toStdString();
  }

  QTemporaryDir root_;
  QuorSession quor_{root_};
};

}  // namespace

TEST_F(OptionsDialog, OkAppliesTheSettingsTheyAreSavedAndComeBack) {
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  QString dialog = openOptions();
  ASSERT_FALSE(dialog.isEmpty());
  // The second tab is in front: its first box is where the click lands.
  click(dialog, kCheck11);
  click(dialog, kTab[2]);
  click(dialog, kCheck4);
  click(dialog, kTab[3]);
  click(dialog, kOption3);
  retype(dialog, kCombo2, "12");
  // A too short interval is refused and the dialog stays.
  retype(dialog, kCombo1, "0.09");
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(answerMessage());
  EXPECT_FALSE(waitForCaption("Quor-Option", 500).isEmpty());
  retype(dialog, kCombo1, "2");
  // Red and blue to 0: the swatch turns green.
  click(dialog, kTab[0]);
  for (QPoint slider : {kSliderR, kSliderB}) {
    click(dialog, slider);
    keysIn(dialog, {"Home"});
  }
  const QImage swatch = grab(dialog);
  EXPECT_EQ(swatch.pixel(kSwatch), qRgb(0, 255, 0));
  // The plug-in folder: up from the stored folder to c:\plugins.
  click(dialog, folderRow(1), 2);
  click(dialog, kOk);
  ASSERT_TRUE(waitForNoWindow("Quor-Option"));

  // The preview background follows at once.
  EXPECT_TRUE(waitUntil([&] { return pixelsOf(quor_.screenshot(), qRgb(0, 255, 0)) > 2000; }));

  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  EXPECT_EQ(value("SlideShowTimer"), "2000");
  EXPECT_EQ(value("StrSize"), " 12");  // sizes and colours are written with a leading blank
  EXPECT_EQ(value("Hide"), "1");
  EXPECT_EQ(value("AutoMode"), "0");
  EXPECT_EQ(value("SetAutoH"), "1");
  EXPECT_EQ(value("AutoPlay"), "1");
  EXPECT_EQ(value("BackcolorR"), " 0");
  EXPECT_EQ(value("BackcolorG"), " 255");
  EXPECT_EQ(value("BackcolorB"), " 0");
  const QByteArray registry = readFile(root_.path() + "/config/Quor/registry.ini");
  EXPECT_TRUE(registry.contains("Path=c:\\plugins\n")) << registry.toStdString();

  // The next start shows them; "すべて標準にする" then Cancel turns only the colours to 0.
  const QByteArray saved = settings();
  ASSERT_TRUE(start()) << quor_.output().toStdString();
  dialog = openOptions();
  ASSERT_FALSE(dialog.isEmpty());
  click(dialog, kTab[0]);
  EXPECT_EQ(grab(dialog).pixel(kSwatch), qRgb(0, 255, 0));
  click(dialog, kDefaults);
  EXPECT_EQ(grab(dialog).pixel(kSwatch), qRgb(0, 0, 0));
  keysIn(dialog, {"Escape"});
  ASSERT_TRUE(waitForNoWindow("Quor-Option"));
  // "すべて表示" turns on system files too.
  dialog = openOptions();
  ASSERT_FALSE(dialog.isEmpty());
  click(dialog, kTab[2]);
  click(dialog, kShowAll);
  click(dialog, kOk);  // Return would press the focused button again
  ASSERT_TRUE(waitForNoWindow("Quor-Option"));
  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  EXPECT_EQ(value("System"), "1");
  EXPECT_EQ(value("BackcolorG"), " 0");
  for (const char* key : {"SlideShowTimer", "StrSize", "Hide", "SetAutoH", "AutoPlay", "LastPath"})
    EXPECT_EQ(value(key), settingsValue(saved, key).toStdString()) << key;
}
