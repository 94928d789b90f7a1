/*
 * Exercises the free functions that turn typed option text into stored values and back, with no
 * window or fixture involved. Text outside the accepted range comes back as std::nullopt, so
 * checking and converting are a single call.
 */
#include <gtest/gtest.h>

#include "dialogs/optionvalues.h"

TEST(OptionValues, IntervalIsCheckedAndReadByOneNumericReading) {
  // The leading number is taken as seconds and multiplied by 1000; what follows it is ignored. An
  // exponent is not read: 1e9 gives 1000 like a plain 1, and 0.0005e9 stays below the 0.1 minimum.
  // Results too large for int stop at 2147483647.
  struct Row {
    const char* text;
    std::optional<int> ms;
  } rows[] = {
      {"", std::nullopt},
      {"0.09", std::nullopt},
      {"0", std::nullopt},
      {"abc", std::nullopt},
      {"-5", std::nullopt},
      {"0.1", 100},
      {"0.5", 500},
      {" 3", 3000},
      {"0.0005e9", std::nullopt},
      {"0.5abc", 500},
      {"0.3125", 312},  // halves to the even neighbour
      {"0.1875", 188},
      {"1e9", 1000},
      {"99999999999", 2147483647},
  };
  for (const Row& r : rows) EXPECT_EQ(quor::intervalMilliseconds(r.text), r.ms) << r.text;
  EXPECT_EQ(quor::intervalText(500), "0.5");
  EXPECT_EQ(quor::intervalText(3000), "3");
  EXPECT_EQ(quor::intervalText(100), "0.1");
}

TEST(OptionValues, TextSizeNeedsFourPoints) {
  EXPECT_EQ(quor::textSizePoints("3.9"), std::nullopt);
  EXPECT_EQ(quor::textSizePoints(""), std::nullopt);
  EXPECT_EQ(quor::textSizePoints("4"), 4.0);
  EXPECT_EQ(quor::textSizePoints("10.5pt"), 10.5);
}

TEST(OptionValues, PluginCountMessagesCarryTheirLeadingBlanks) {
  // The first number counts every name, the second those beginning with "if" in either case, here
  // 2 of 3.
  EXPECT_EQ(quor::pluginCountMessage({"ifjpeg.spi", "IFPNG.SPI", "axpdf.spi"}),
            QStringLiteral("このフォルダにはSusiePlugingが 3個有ります内、 2個がQuorに有効です"));
  EXPECT_EQ(quor::pluginCountMessage({"axpdf.spi"}),
            QStringLiteral(
                "このフォルダにはSusiePlugingが 1個有りますがQuorに有効なプラグインは有りません"));
  EXPECT_EQ(quor::pluginCountMessage({}),
            QStringLiteral("このフォルダにはSusiePluginはありません"));
}

TEST(OptionValues, StoredFolderDropsOnlyARootsBackslash) {
  EXPECT_EQ(quor::storedPluginFolder("c:\\"), "c:");
  EXPECT_EQ(quor::storedPluginFolder("c:\\tools\\susie"), "c:\\tools\\susie");
}
