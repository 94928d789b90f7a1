/*
 * Checks the mapping between drive paths such as c:\x and host paths, over a drive table that the
 * QUOR_DRIVES variable can replace. TempDrives puts the drives under a temporary root. Translation
 * to the host finds names without regard to case; translation back gives no value where no drive
 * can express the path. Failures are compared by number through errorOf.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/lang/error.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/paths.h"
#include "support/error_number.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

namespace {

using testing_support::errorOf;

}  // namespace

TEST(DriveTable, EnvironmentReplacesTheTable) {
  TempDrives drives(QStringLiteral("cd"));
  const auto& table = os::DriveTable::drives();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].letter, u'c');
  EXPECT_EQ(table[0].hostRoot, drives.host(u'c'));
  EXPECT_EQ(table[1].letter, u'd');
  EXPECT_TRUE(os::driveReady(u'D'));
  EXPECT_EQ(os::driveListEntry(table[0]).left(2), "c:");
}

TEST(DriveTable, DefaultTableMapsCToTheRoot) {
  const QByteArray saved = qgetenv("QUOR_DRIVES");
  qunsetenv("QUOR_DRIVES");
  // The table follows the variable only after a reload, so each change of the variable here is
  // followed by one, the restoring change at the end too.
  os::DriveTable::reload();
  ASSERT_FALSE(os::DriveTable::drives().empty());
  EXPECT_EQ(os::DriveTable::drives()[0].letter, u'c');
  EXPECT_EQ(os::DriveTable::drives()[0].hostRoot, "/");
  EXPECT_EQ(os::toDrivePath("/usr/bin").value_or(QString()), "c:\\usr\\bin");
  qputenv("QUOR_DRIVES", saved);
  os::DriveTable::reload();
}

TEST(DrivePaths, TranslateBothWaysWithoutRegardToCase) {
  TempDrives drives(QStringLiteral("cd"));
  drives.mkdir(u'c', QStringLiteral("Windows/System32"));
  drives.write(u'c', QStringLiteral("Windows/Notes.TXT"), "x");
  EXPECT_EQ(os::toHostPath("C:\\WINDOWS\\system32"), drives.host(u'c', "Windows/System32"));
  EXPECT_EQ(os::toHostPath("c:/windows/notes.txt"), drives.host(u'c', "Windows/Notes.TXT"));
  // A name that matches nothing is kept as given, so a new file's path translates.
  EXPECT_EQ(os::toHostPath("c:\\windows\\New.txt"), drives.host(u'c', "Windows/New.txt"));
  EXPECT_EQ(os::toHostPath("d:\\"), drives.host(u'd'));
  EXPECT_EQ(os::toDrivePath(drives.host(u'c', "Windows/System32")).value(),
            "c:\\Windows\\System32");
  EXPECT_EQ(os::toDrivePath(drives.host(u'd')).value(), "d:\\");
  EXPECT_FALSE(os::toDrivePath("/nowhere/else").has_value());
  // A host file name may hold a backslash, but in a drive path it separates folders, so such a
  // name has no drive form.
  EXPECT_FALSE(os::toDrivePath(drives.host(u'c', "back\\slash")).has_value());
}

TEST(DrivePaths, ExactNameWinsOverOtherCase) {
  TempDrives drives;
  // Both folders exist side by side only on a host file system that tells case apart.
  drives.mkdir(u'c', QStringLiteral("abc"));
  drives.mkdir(u'c', QStringLiteral("ABC"));
  EXPECT_EQ(os::toHostPath("c:\\ABC"), drives.host(u'c', "ABC"));
  EXPECT_EQ(os::toHostPath("c:\\abc"), drives.host(u'c', "abc"));
}

TEST(DrivePaths, ErrorsCarryTheRuntimeNumbers) {
  TempDrives drives;
  drives.addMissingDrive(u'e');
  // No drive has the letter q, drive e is listed but its root is missing, and the third path names
  // no drive.
  EXPECT_EQ(errorOf([] { os::toHostPath("q:\\x"); }), lang::errDeviceUnavailable);
  EXPECT_EQ(errorOf([] { os::toHostPath("e:\\x"); }), lang::errDiskNotReady);
  EXPECT_EQ(errorOf([] { os::toHostPath("relative\\x"); }), lang::errPathNotFound);
  // The number tells a missing file in an existing folder from a missing folder.
  EXPECT_EQ(errorOf([] { os::getAttr("c:\\missing.txt"); }), lang::errFileNotFound);
  EXPECT_EQ(errorOf([] { os::getAttr("c:\\nofolder\\missing.txt"); }), lang::errPathNotFound);
  // Asking for the type does not throw: a listed drive without its root and an unlisted letter
  // give the same answer.
  EXPECT_EQ(os::driveType("e:\\"), os::driveNoRootDir);
  EXPECT_EQ(os::driveType("z:\\"), os::driveNoRootDir);
}

TEST(DrivePaths, SmallHelpers) {
  EXPECT_EQ(os::normalizeDrivePath("c:"), "c:\\");
  EXPECT_EQ(os::normalizeDrivePath("c:/a/b/"), "c:\\a\\b");
  EXPECT_EQ(os::parentPath("c:\\a\\b"), "c:\\a");
  EXPECT_EQ(os::parentPath("c:\\a"), "c:\\");
  EXPECT_EQ(os::joinPath("c:\\", "b"), "c:\\b");
  EXPECT_EQ(os::joinPath("c:\\a", "b"), "c:\\a\\b");
}
