/*
 * Checks renaming by drive paths, where a target counts as taken if its name exists in any case,
 * even on a host that would allow both. Name throws an error with a runtime number; renameInFolder
 * returns one number for each step, 0 for success. The files' contents then show which file ended
 * up where.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/lang/error.h"
#include "platform/os/rename.h"
#include "support/error_number.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

namespace {
QByteArray contents(const TempDrives& d, const QString& rel) { return d.read(u'c', rel); }
}  // namespace

TEST(Name, NeverReplacesAFileOfTheSameNameInAnyCase) {
  TempDrives drives;
  drives.write(u'c', "pics/a.jpeg", "A");
  drives.write(u'c', "pics/a.jpg", "existing");
  drives.write(u'c', "pics/B.JPEG", "B");
  drives.mkdir(u'c', "other");
  struct Case {
    const char *from, *to;
    int error;
  } cases[] = {
      {"c:\\pics\\a.jpeg", "c:\\pics\\a.jpg", lang::errFileExists},
      {"c:\\pics\\a.jpeg", "c:\\pics\\A.JPG", lang::errFileExists},  // the clash ignores case
      {"c:\\pics\\gone.jpeg", "c:\\pics\\gone.jpg", lang::errFileNotFound},
      {"c:\\pics\\B.JPEG", "c:\\pics\\b.jpeg", 0},                    // its own name, other case
      {"c:\\PICS\\b.jpeg", "c:\\other\\a.JPG", 0},                    // names resolve without case
      {"c:\\pics\\a.jpeg", "c:\\other\\A.jpg", lang::errFileExists},  // moved onto a taken name
  };
  // The cases share their files, so their order matters. B.JPEG first becomes b.jpeg, then moves
  // to other\a.JPG, and only this makes the last target, other\A.jpg, a taken name. An expected 0
  // means that nothing was thrown.
  for (const Case& c : cases)
    EXPECT_EQ(testing_support::errorOf([&] { os::Name(c.from, c.to); }), c.error)
        << c.from << " -> " << c.to;
  EXPECT_EQ(contents(drives, "pics/a.jpg"), "existing");
  EXPECT_EQ(contents(drives, "pics/a.jpeg"), "A");
  EXPECT_EQ(contents(drives, "other/a.JPG"), "B");
}

TEST(Name, BatchInOneFolderReportsEachStep) {
  TempDrives drives;
  // Each file holds its own name, so its contents tell where it came from.
  for (const char* n : {"a.jpeg", "A.JPEG", "c.jpeg", "c.jpg"}) drives.write(u'c', n, n);
  // Names are taken within the given folder; ..\x would leave it and is refused.
  const auto results = os::renameInFolder(
      "c:\\", {{"a.jpeg", "a.jpg"}, {"A.JPEG", "A.jpg"}, {"c.jpeg", "c.jpg"}, {"c.jpg", "..\\x"}});
  // A.jpg clashes with the a.jpg the first step made; the other steps still run.
  EXPECT_EQ(results, std::vector<int>(
                         {0, lang::errFileExists, lang::errFileExists, lang::errPathFileAccess}));
  EXPECT_EQ(contents(drives, "a.jpg"), "a.jpeg");
  EXPECT_EQ(contents(drives, "A.JPEG"), "A.JPEG");
  EXPECT_EQ(contents(drives, "c.jpg"), "c.jpg");
}
