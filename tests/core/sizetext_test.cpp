/*
 * Checks the size texts, whose units change at different limits and whose decimals are cut in one
 * function and rounded in another.
 */
#include <gtest/gtest.h>

#include "core/sizetext.h"

TEST(SizeTexts, FSizeAndFSize2CutToTwoDecimals) {
  // The unit changes above 1000 but divides by 1024: 1001 / 1024 = 0.977 is cut to .97. FSize2
  // reads the same count as kilobytes.
  struct Row {
    int64_t count;
    const char* fsize;
    const char* fsize2;
  } rows[] = {
      {500, " 500byte", " 500KB"},
      {1000, " 1000byte", " 1000KB"},
      {1001, " .97KB", " .97MB"},
      {1536, " 1.5KB", " 1.5MB"},
      {1000001, " .95MB", " .95GB"},
      {1000000001, " .93GB", " .93TB"},
      {0, " 0byte", " 0KB"},
      {-5, "-5byte", "-5KB"},
      {2147483647, " 1.99GB", " 1.99TB"},
      {5000000000, " 4.65GB", " 4.65TB"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(quor::FSize(r.count), QString::fromUtf8(r.fsize)) << r.count;
    EXPECT_EQ(quor::FSize2(r.count), QString::fromUtf8(r.fsize2)) << r.count;
  }
}

TEST(SizeTexts, SizeLabelRoundsHalvesUp) {
  // A megabyte is 1000 x 1024 bytes here: 2000000 / 1024000 = 1.953 gives 1.95MB.
  struct Row {
    int64_t bytes;
    const char* text;
  } rows[] = {
      {0, "0ﾊﾞｲﾄ"},        {1023, "1023ﾊﾞｲﾄ"}, {1024, "1KB"},       {1536, "1.5KB"},
      {1023999, "1000KB"}, {1024000, "1MB"},   {2000000, "1.95MB"}, {204800, "200KB"},
      {-7, "-7ﾊﾞｲﾄ"},      {1030, "1.01KB"},   {1029, "1KB"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(quor::SizeText(r.bytes), QString::fromUtf8(r.text)) << r.bytes;
  EXPECT_EQ(quor::noFileSizeText(), QStringLiteral("0ﾊﾞｲﾄ"));
}
