/*
 * Covers the plug-in table and the functions that feed it: the name rule, the folder listing, the
 * slots, and the patterns a module is asked for. A slot is in use while its handle is not 0, and
 * readers stop at the first gap. The callbacks passed in count the yields, which pins down how
 * many steps each walk takes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/plugintable.h"
#include "platform/os/fileinfo.h"
#include "support/temp_drives.h"
#include "support/test_plugins.h"

using quor::PluginTable;
using testing_support::testPluginPath;

// The first two letters decide, in either case, and nothing needs to follow them. Full-width
// letters do not count as IF.
TEST(PluginTable, PluginNamesBeginWithIF) {
  const struct {
    const char* name;
    bool plugin;
  } cases[] = {{"IFpng.spi", true}, {"ifjpeg.spi", true}, {"iFx.spi", true},
               {"If", true},        {"pngIF.spi", false}, {"I", false},
               {"", false},         {"xif.spi", false},   {"ＩＦwide.spi", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(quor::IsPluginName(QString::fromUtf8(c.name)), c.plugin) << c.name;
  }
}

TEST(PluginTable, PluginFilesOfAFolder) {
  testing_support::TempDrives drives;
  drives.mkdir('c', "susie");
  for (const char* name : {"IFpng_test.spi", "pngIF_test.spi", "IFfail.spi"}) {
    QFile::copy(testPluginPath(name), drives.host('c', QStringLiteral("susie/") + name));
  }
  // This one holds no module, yet it is listed: the listing goes by name and attributes and does
  // not load anything. It also shows that the extension matches in any case and that sorting
  // ignores case, as ifb comes before IFfail.
  drives.write('c', "susie/ifb.SPI", "x");
  drives.write('c', "susie/IFreadme.txt", "x");
  drives.write('c', "susie/IFhidden.spi", "x");
  os::setAttr("c:\\susie\\IFhidden.spi", os::attrHidden);
  drives.write('c', "susie/IFsystem.spi", "x");
  os::setAttr("c:\\susie\\IFsystem.spi", os::attrSystem);
  drives.write('c', "susie/IFro.spi", "x");
  os::setAttr("c:\\susie\\IFro.spi", os::attrReadOnly);
  drives.mkdir('c', "susie/IFfolder.spi");

  EXPECT_EQ(quor::PluginFiles("c:\\susie"),
            QStringList({"ifb.SPI", "IFfail.spi", "IFpng_test.spi", "IFro.spi"}));
  EXPECT_EQ(quor::PluginFiles("c:\\nowhere"), QStringList());
  EXPECT_EQ(quor::PluginFiles("q:\\susie"), QStringList());  // no such drive
}

TEST(PluginTable, SlotsFillFromZeroAndEndAtTheFirstGap) {
  PluginTable table;
  EXPECT_EQ(table.count(), 0);
  int passed = 0;
  const auto countPassed = [&] { ++passed; };
  EXPECT_EQ(table.store("c:\\a.spi", 11, countPassed), 0);
  EXPECT_EQ(table.store("c:\\b.spi", 12, countPassed), 1);
  EXPECT_EQ(table.store("c:\\c.spi", 13, countPassed), 2);
  EXPECT_EQ(passed, 0 + 1 + 2);  // one yield per occupied slot passed
  EXPECT_EQ(table.count(), 3);
  // Slot 2 still holds a handle, but count() stops at the gap and gives 1, not 2.
  table.SpiHandle[1] = 0;  // a freed module ends the table for its readers
  EXPECT_EQ(table.count(), 1);

  PluginTable full;
  for (int i = 0; i < PluginTable::kSlots; ++i) {
    // The handles run from 100 to 200, so slot 100 must still hold 200 after the extra store has
    // been refused.
    EXPECT_EQ(full.store(QString("c:\\p%1.spi").arg(i), 100 + i), i);
  }
  EXPECT_EQ(full.count(), 101);
  EXPECT_EQ(full.firstEmptySlot(), -1);
  EXPECT_EQ(full.store("c:\\extra.spi", 999), -1);
  EXPECT_EQ(full.SpiHandle[100], 200);
}

TEST(PluginTable, FreeAllUnloadsUpToTheFirstEmptyPath) {
  PluginTable table;
  for (const char* name : {"IFpng_test.spi", "IFfail.spi"}) {
    table.store(testPluginPath(name), kit::VBLoadPlugin(testPluginPath(name)));
  }
  // A failed load would have stored handle 0 and ended the count early, so this also proves that
  // both modules were loaded.
  ASSERT_EQ(table.count(), 2);
  int yields = 0;
  table.freeAll([&] { ++yields; });
  EXPECT_EQ(yields, 3);  // before each of two slots, and before the empty one that ends it
  EXPECT_EQ(table.SpiHandle[0], 0);
  EXPECT_EQ(table.SpiHandle[1], 0);
  EXPECT_EQ(table.count(), 0);

  PluginTable full;
  // The handle 1 comes from no load and just fills the slots. With no empty path to stop at, the
  // walk ends with the table, so there are 101 yields and no extra one.
  for (int i = 0; i < PluginTable::kSlots; ++i) full.store(QString("c:\\p%1.spi").arg(i), 1);
  yields = 0;
  full.freeAll([&] { ++yields; });
  EXPECT_EQ(yields, 101);  // stops after slot 100
  EXPECT_EQ(full.SpiHandle[100], 0);

  PluginTable empty;
  yields = 0;
  empty.freeAll([&] { ++yields; });
  EXPECT_EQ(yields, 1);
}

TEST(PluginTable, ExtensionTextsAndPatternItems) {
  struct {
    const char* plugin;
    QStringList texts;
    QString item;
  } cases[] = {
      {"IFpng_test.spi", {"*.png"}, ";*.png"},  // info 3 is the format's name: not a pattern
      {"IFbadhdr.spi", {"*.bad", "*.hdr"}, ";*.bad;*.hdr"},
      {"IFnopattern.spi", {}, ";"},
      {"IFnoentry.spi", {}, ";"},
  };
  for (const auto& c : cases) {
    kit::PluginHandle h = kit::VBLoadPlugin(testPluginPath(c.plugin));
    ASSERT_NE(h, 0) << c.plugin;
    int asked = 0;
    const QStringList texts = quor::ExtensionTexts(h, [&] { ++asked; });
    EXPECT_EQ(texts, c.texts) << c.plugin;
    // The number that ends the search is asked as well: two patterns mean three yields.
    EXPECT_EQ(asked, c.texts.size() + 1) << c.plugin;  // a yield before each number asked
    // A semicolon goes before each text, so items can be joined as they are, and a plug-in without
    // patterns still adds a lone semicolon.
    EXPECT_EQ(quor::PatternItem(texts), c.item) << c.plugin;
    kit::VBFreePlugin(h);
  }
  EXPECT_EQ(quor::PatternItem({"*.png"}) + quor::PatternItem({"*.bad", "*.hdr"}),
            ";*.png;*.bad;*.hdr");
}

TEST(PluginTable, PatternsThatNeverEndAreCutOff) {
  // This plug-in answers "*.fail" for every info number from 2 on.
  kit::PluginHandle h = kit::VBLoadPlugin(testPluginPath("IFfail.spi"));
  ASSERT_NE(h, 0);
  const QStringList texts = quor::ExtensionTexts(h);
  // Numbers 2 up to and including kMaxInfoNumber are asked, one text for each, which makes one
  // fewer than the limit.
  EXPECT_EQ(texts.size(), quor::kMaxInfoNumber - 1);
  EXPECT_EQ(texts.last(), "*.fail");
  kit::VBFreePlugin(h);
}
