// Why a write failed, as the runtime numbers it: a full disk is not an access error, and a
// refused write is not a full disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "platform/os/files.h"
#include "support/error_number.h"
#include "support/filled_disk.h"
#include "support/temp_drives.h"

using testing_support::errorOf;
using testing_support::FilledDisk;
using testing_support::TempDrives;

// Checks which runtime error number os::writeFileAtomic and os::copyFile raise when the system
// refuses a write. One test fills a small mounted file system, the other takes away write rights.
// Both then read the old files back, so a failed write must also leave the earlier contents whole.
// The full-disk folder is listed too, hidden entries included, so a partial new.bin or a leftover
// helper file would show up.
TEST(WriteErrors, AFullDiskIsDiskFullAndKeepsTheOldFiles) {
  TempDrives drives;
  drives.write(u'c', "source.bin", QByteArray(64 << 10, 's'));
  FilledDisk disk(drives.host(u'c', "full"));
  if (!disk.mounted()) GTEST_SKIP() << "mounting a file system is not allowed here";
  drives.write(u'c', "full/old.txt", "old contents");
  disk.fill();

  EXPECT_EQ(errorOf([] { os::writeFileAtomic("c:\\full\\old.txt", QByteArray(8192, 'n')); }),
            lang::errDiskFull);
  EXPECT_EQ(errorOf([] { os::copyFile("c:\\source.bin", "c:\\full\\old.txt"); }),
            lang::errDiskFull);
  EXPECT_EQ(errorOf([] { os::copyFile("c:\\source.bin", "c:\\full\\new.bin"); }),
            lang::errDiskFull);
  EXPECT_EQ(drives.read(u'c', "full/old.txt"), "old contents");
  EXPECT_EQ(QDir(drives.host(u'c', "full")).entryList(QDir::Files | QDir::Hidden),
            QStringList({".filler", "old.txt"}));
}

// Run as an ordinary user: the owner's rights decide.
TEST(WriteErrorsUnprivileged, ARefusedWriteIsPermissionDenied) {
  TempDrives drives;
  drives.write(u'c', "locked/settings.ini", "old");
  drives.write(u'c', "open/readonly.ini", "old");
  // Rights go only after both files are written, since the setup needs them itself. This file lies
  // in a writable folder, so its own mode has to cause the refusal.
  ASSERT_EQ(chmod(drives.host(u'c', "open/readonly.ini").toUtf8().constData(), 0444), 0);
  ASSERT_EQ(chmod(drives.host(u'c', "locked").toUtf8().constData(), 0555), 0);

  for (const char* path :
       {"c:\\locked\\settings.ini", "c:\\locked\\new.ini", "c:\\open\\readonly.ini"}) {
    EXPECT_EQ(errorOf([&] { os::writeFileAtomic(path, "new"); }), lang::errPermissionDenied)
        << path;
  }
  EXPECT_EQ(drives.read(u'c', "locked/settings.ini"), "old");
  EXPECT_EQ(drives.read(u'c', "open/readonly.ini"), "old");
  // An ordinary user cannot delete entries of a folder without write permission, so it comes back
  // before the drives are cleaned up.
  chmod(drives.host(u'c', "locked").toUtf8().constData(), 0755);
}
