#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/lang/error.h"
#include "platform/os/files.h"
#include "support/full_disk.h"
#include "support/temp_drives.h"

using testing_support::FullDisk;
using testing_support::TempDrives;

// A disk that fills up in the middle of the write must not leave a cut file in place of the
// old one, nor report success.
TEST(AtomicWrite, FullDiskKeepsTheOldFile) {
  TempDrives drives;
  drives.write('c', "data.txt", "old contents");
  {
    FullDisk full(64);
    EXPECT_THROW(os::writeFileAtomic("c:\\data.txt", QByteArray(4096, 'n')), lang::Error);
  }
  QFile file(drives.host('c', "data.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old contents");
  EXPECT_EQ(QDir(drives.host('c')).entryList(QDir::Files | QDir::Hidden),
            QStringList({"data.txt"}));

  os::writeFileAtomic("c:\\data.txt", QByteArray(4096, 'n'));
  EXPECT_EQ(QFile(drives.host('c', "data.txt")).size(), 4096);
}
