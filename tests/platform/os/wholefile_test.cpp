#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

#include "platform/os/files.h"
#include "support/error_number.h"
#include "support/limited_child.h"
#include "support/temp_drives.h"

using testing_support::errorOf;

namespace {

// A listening socket bound at `path`; closed (the name stays) when the test ends.
struct BoundSocket {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  explicit BoundSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
  }
  ~BoundSocket() { ::close(fd); }
};

}  // namespace

// Only regular files are read whole: a device, a FIFO without a writer and a socket are
// refused at once instead of read for ever or waited on.
TEST(ReadWholeFile, RefusesWhatIsNotARegularFile) {
  testing_support::TempDrives drives;
  drives.write('c', QStringLiteral("plain.txt"), "abc");
  ASSERT_EQ(::mkfifo(QFile::encodeName(drives.host('c', QStringLiteral("pipe"))), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), drives.host('c', QStringLiteral("null"))));
  const BoundSocket socket(drives.host('c', QStringLiteral("sock")));
  ASSERT_TRUE(QFile::link(drives.host('c', QStringLiteral("plain.txt")),
                          drives.host('c', QStringLiteral("link.txt"))));

  EXPECT_EQ(os::readWholeFile(QStringLiteral("c:\\plain.txt")), QByteArray("abc"));
  EXPECT_EQ(os::readWholeFile(QStringLiteral("c:\\link.txt")), QByteArray("abc"));
  for (const char* special : {"c:\\pipe", "c:\\null", "c:\\sock"}) {
    EXPECT_EQ(errorOf([&] { os::readWholeFile(QString::fromLatin1(special)); }),
              lang::errPathFileAccess)
        << special;
  }
  EXPECT_EQ(errorOf([] { os::readWholeFile(QStringLiteral("c:\\missing")); }),
            lang::errFileNotFound);
}

// A file of /proc says it is empty and still has lines to read: the buffer grows as the bytes
// come. A caller that asks for room gets the bytes in a buffer of that capacity.
TEST(ReadWholeFile, GrowsPastTheStatedSizeAndKeepsTheRoomAskedFor) {
  testing_support::TempDrives drives;
  ASSERT_TRUE(
      QFile::link(QStringLiteral("/proc/self/maps"), drives.host('c', QStringLiteral("maps"))));
  const QByteArray maps = os::readWholeFile(QStringLiteral("c:\\maps"));
  EXPECT_TRUE(maps.contains("[stack]"));
  EXPECT_TRUE(maps.endsWith('\n'));

  QByteArray content(3 * 65536 + 5, Qt::Uninitialized);
  for (qsizetype i = 0; i < content.size(); ++i) content[i] = char(i * 7 + i / 251);
  drives.write('c', QStringLiteral("data.bin"), content);
  for (const qsizetype factor : {0, 1, 4}) {
    const QByteArray bytes = os::readWholeFile(QStringLiteral("c:\\data.bin"),
                                               [&](qsizetype size) { return factor * size + 100; });
    EXPECT_TRUE(bytes == content) << factor;
    EXPECT_GE(bytes.capacity(), factor * content.size() + 100) << factor;
  }
}

// A sparse file of 3 GB read by a process that may map 1 GB more: the read ends in the
// runtime's out-of-memory error, never in an abort. With a limit the file is refused before
// a byte is read, and a head is the beginning with a note that more follows.
TEST(ReadWholeFile, AFileBeyondMemoryOrLimitIsError7AndAHeadIsCut) {
  using testing_support::ChildEnd;
  testing_support::TempDrives drives;
  const QString big = drives.host('c', QStringLiteral("big.bin"));
  ASSERT_TRUE(testing_support::writeSparseFile(big, 3LL << 30, "head"));
  const QString path = QStringLiteral("c:\\big.bin");
  EXPECT_EQ(testing_support::runWithAddressLimit(
                1LL << 30,
                [&] { return errorOf([&] { os::readWholeFile(path); }) == lang::errOutOfMemory; }),
            ChildEnd::True);
  EXPECT_EQ(errorOf([&] { os::readWholeFile(path, {}, 1 << 20); }), lang::errOutOfMemory);

  const os::FileHead head = os::readFileHead(path, 6);
  EXPECT_EQ(head.bytes, QByteArray("head\0\0", 6));
  EXPECT_TRUE(head.cut);
  drives.write('c', QStringLiteral("small.txt"), "abc");
  for (const qsizetype limit : {3, 4}) {
    const os::FileHead whole = os::readFileHead(QStringLiteral("c:\\small.txt"), limit);
    EXPECT_EQ(whole.bytes, QByteArray("abc")) << limit;
    EXPECT_FALSE(whole.cut) << limit;
  }
  EXPECT_EQ(os::readWholeFile(QStringLiteral("c:\\small.txt"), {}, 3), QByteArray("abc"));
}
