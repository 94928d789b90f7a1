/*
 * Runs the main window with two test plug-ins that its start-up loads from the program folder. One
 * test follows a PNG from folder change and filter choice to the drawn preview; the other reads
 * the lists of the information window while it is shown.
 */
#include <QDir>
#include <QFile>

#include "core/navigation.h"
#include "core/plugins.h"
#include "dialogs/plugininfo.h"
#include "mainwin_fixture.h"
#include "support/test_plugins.h"

namespace {

class PluginWindowTest : public MainWindowTest {
 protected:
  // The start-up loads the plug-ins of the program folder's plug-in folder.
  void SetUp() override {
    const QString folder = drives_.home() + "/susie";
    QDir().mkpath(folder);
    // The copies must be in place before window() is called, since creating the window loads them.
    QFile::copy(testing_support::testPluginPath("IFpng_test.spi"), folder + "/IFa_png.spi");
    QFile::copy(testing_support::testPluginPath("IFnopattern.spi"), folder + "/IFb_none.spi");
    window();
    ASSERT_EQ(shared_.plugins.count(), 2);
  }
  // Frees the plug-ins loaded by the start-up, so they do not stay loaded for the next test.
  void TearDown() override { quor::SusieFree(shared_); }
};

}  // namespace

TEST_F(PluginWindowTest, APictureThroughAPluginShowsUnderAllPictures) {
  // Red grows by 20 per column and green by 60 per row, so no two pixels are alike and a flipped
  // or shifted picture cannot pass.
  QImage image(9, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 9; ++x) image.setPixel(x, y, qRgb(20 * x, 60 * y, 200));
  drives_.write(u'c', "pics/photo.png", testing_support::pngBytes(image));
  quor::Form1& f = window();
  shared_.ViewReady = true;
  quor::DirChange(f, "c:\\pics");
  f.Combo1.setListIndex(0);
  EXPECT_EQ(f.File1.Pattern(), "*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.wmf;*.png;");
  ASSERT_EQ(shared_.SelFile, "c:\\pics\\photo.png");
  ASSERT_FALSE(f.MP.Picture().isNull());
  EXPECT_EQ(f.MP.Picture().toImage().convertToFormat(QImage::Format_RGB32), image);
  // The snapshot tests what is drawn, at the last column and row: (8, 3) is red 160, green 180,
  // blue 200.
  EXPECT_EQ(f.MP.snapshot().pixel(8, 3), image.pixel(8, 3));
}

TEST_F(PluginWindowTest, InformationWindowListsDescriptionsAndPatterns) {
  // Replaces the pattern list. The empty parts around the doubled separators give no rows, so two
  // patterns remain.
  shared_.SpiExt = ";*.png;;*.pic";
  QStringList descriptions, patterns;
  forms::setModalHook([&](forms::Form& shown) {
    auto& info = static_cast<quor::PluginInfo&>(shown);
    descriptions = info.List1.items();
    patterns = info.List2.items();
    EXPECT_EQ(info.Caption(), QStringLiteral("SusiePlugin情報"));
  });
  window().SPlug_Click();
  // The hook holds references to locals of this test, so it must be removed before they go out of
  // scope.
  forms::setModalHook(nullptr);
  EXPECT_EQ(descriptions, QStringList({"PNG plug-in for Quor (libpng)", ""}));
  EXPECT_EQ(patterns, QStringList({"*.png", "*.pic"}));
}
