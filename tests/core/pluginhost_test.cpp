/*
 * Runs the plug-in host on a folder of copied test plug-ins. SusieLoad fills the table and the
 * joined pattern text in Shared and reports each step as a line, SusiePic decodes a file through
 * that table, and SusieFree empties it. The names chosen for the copies matter, because they
 * decide the order of the slots.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "core/plugins.h"
#include "core/shared.h"
#include "support/temp_drives.h"
#include "support/test_plugins.h"

using testing_support::testPluginPath;

namespace {

// Gives each test an empty c:\susie and a Shared that points to it. Tests install their files
// first and then call load(), which returns the progress lines.
class PluginHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.mkdir(u'c', "susie");
    shared_.SpiFolder = "c:\\susie";
  }
  void TearDown() override { quor::SusieFree(shared_); }
  // Puts a copy of a built test plug-in into the plug-in folder under a name of its own.
  void install(const QString& built, const QString& as) {
    QFile::copy(testPluginPath(built), drives_.host(u'c', "susie/" + as));
  }
  QStringList load() {
    QStringList lines;
    quor::SusieLoad(shared_, [&](const QString& line) { lines << line; });
    return lines;
  }
  QImage sample() const {
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgb(x * 30, y * 50, 90));
    return image;
  }

  testing_support::TempDrives drives_;
  quor::Shared shared_;
};

}  // namespace

TEST_F(PluginHostTest, NameRulesCountsAndProgressLines) {
  install("IFpng_test.spi", "IFa_png.spi");
  install("IFpng_test.spi", "ifb_png.spi");
  install("IFnopattern.spi", "IFnopattern.spi");
  install("IFpng_test.spi", "xIFy.spi");
  install("IFpng_test.spi", "I.spi");
  const QStringList lines = load();
  EXPECT_EQ(shared_.plugins.count(), 3);
  EXPECT_TRUE(shared_.plugins.SpiPath[0].endsWith("IFa_png.spi"));
  EXPECT_TRUE(shared_.plugins.SpiPath[1].endsWith("ifb_png.spi"));
  // Each loaded plug-in adds its own item, even one without patterns: ";*.png" + ";*.png" + ";"
  // gives this text. The last progress line shows it without the leading semicolon.
  EXPECT_EQ(shared_.SpiExt, ";*.png;*.png;");
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), QStringLiteral("Susieプラグイン読み込み( 1/ 3)->"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Susieプラグイン読み込み( 2/ 3)->拡張子読み出し")));
  EXPECT_EQ(lines.last(), QStringLiteral("Susieプラグイン読み込み->終了->*.png;*.png;"));
}

TEST_F(PluginHostTest, NoPluginsAndAMissingFolder) {
  EXPECT_EQ(load(), QStringList({QStringLiteral("Susieプラグイン読み込み->終了->")}));
  EXPECT_EQ(shared_.SpiExt, "");
  shared_.SpiFolder = "c:\\nowhere";
  EXPECT_EQ(load().size(), 1);
  EXPECT_EQ(shared_.plugins.count(), 0);
}

TEST_F(PluginHostTest, AFileThatCannotBeLoadedGetsTheFailureLine) {
  drives_.write(u'c', "susie/IFbroken.spi", "not a module");
  install("IFpng_test.spi", "IFpng.spi");
  const QStringList lines = load();
  // The broken file counts in the total of 2 but takes no slot, so its line shows 0 and the
  // working plug-in is the only one in the table.
  EXPECT_EQ(lines.first(),
            QStringLiteral("Susieプラグイン読み込み( 0/ 2)->IFbroken.spiを取得できません"));
  EXPECT_EQ(shared_.plugins.count(), 1);
}

TEST_F(PluginHostTest, TheLowerSlotDecodesAloneEvenWhenItFails) {
  drives_.write(u'c', "pic.png", testing_support::pngBytes(sample()));
  install("IFpng_test.spi", "IFb_png.spi");
  install("IFnopattern.spi", "IFc_none.spi");
  load();
  const gdi::Picture picture = quor::SusiePic(shared_, "c:\\pic.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), sample());
  EXPECT_TRUE(quor::SusiePic(shared_, "c:\\missing.png").isNull());
  drives_.write(u'c', "empty.png", "");
  EXPECT_TRUE(quor::SusiePic(shared_, "c:\\empty.png").isNull());

  // TearDown calls SusieFree on this table once more, so freeing an already emptied table has to
  // do nothing harmful.
  quor::SusieFree(shared_);
  quor::Shared other;
  other.SpiFolder = "c:\\susie";
  // The name sorts before IFb_png.spi, which is still in the folder, so the failing plug-in gets
  // slot 0. The picture stays empty although the next slot could decode the file: there is no
  // second try.
  install("IFfail.spi", "IFa_fail.spi");  // accepts everything and fails to decode
  quor::SusieLoad(other, [](const QString&) {});
  EXPECT_TRUE(quor::SusiePic(other, "c:\\pic.png").isNull());
  quor::SusieFree(other);
  EXPECT_EQ(other.plugins.SpiHandle[0], 0);
}

TEST_F(PluginHostTest, A102ndPluginGetsNoSlot) {
  // Padding to three digits makes name order equal number order, so IF000 to IF100 fill slots 0 to
  // 100 and IF101 is the one left over.
  for (int i = 0; i < 102; ++i)
    install("IFnopattern.spi", QString("IF%1.spi").arg(i, 3, 10, QChar('0')));
  load();
  EXPECT_EQ(shared_.plugins.count(), 101);
  EXPECT_TRUE(shared_.plugins.SpiPath[100].endsWith("IF100.spi"));
}
