#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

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

// Pieces handed over one by one make the file; a disk that fills up after the first pieces
// went out leaves the old file and no temporary beside it.
TEST(AtomicWrite, PiecesMakeTheFileOrLeaveTheOldOne) {
  TempDrives drives;
  QByteArray bytes(20 << 20, Qt::Uninitialized);
  QRandomGenerator(9).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  auto piecesOf = [&](qsizetype size) {
    return [&bytes, size, done = qsizetype(0)]() mutable {
      const qsizetype n = std::min(size, bytes.size() - done);
      done += n;
      return QByteArrayView(bytes.constData() + done - n, n);
    };
  };
  // Handed over in pieces, and whole: a large buffer is written in pieces as well.
  os::writeFileAtomic("c:\\pieces.bin", piecesOf(1 << 20));
  os::writeFileAtomic("c:\\whole.bin", bytes);
  for (const char* name : {"pieces.bin", "whole.bin"}) {
    QFile file(drives.host('c', name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes) << name;
  }

  drives.write('c', "data.txt", "old contents");
  {
    FullDisk full(12 << 20);
    EXPECT_THROW(os::writeFileAtomic("c:\\data.txt", piecesOf(1 << 20)), lang::Error);
    EXPECT_THROW(os::writeFileAtomic("c:\\data.txt", bytes), lang::Error);
  }
  EXPECT_EQ(drives.read('c', "data.txt"), "old contents");
  EXPECT_EQ(QDir(drives.host('c')).entryList(QDir::Files | QDir::Hidden),
            QStringList({"data.txt", "pieces.bin", "whole.bin"}));
}
