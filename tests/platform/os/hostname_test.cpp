#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/os/fileinfo.h"
#include "platform/os/files.h"
#include "platform/os/hostname.h"
#include "platform/os/rename.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

namespace {

struct NameCase {
  QByteArray bytes;
  QString text;  // what the name reads as
};

// Makes a file by its raw name bytes inside a host folder.
void writeRaw(const QString& hostFolder, const QByteArray& name, const QByteArray& content) {
  const QByteArray path = QFile::encodeName(hostFolder) + '/' + name;
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
  ::close(fd);
}

bool rawExists(const QString& hostFolder, const QByteArray& name) {
  return ::access((QFile::encodeName(hostFolder) + '/' + name).constData(), F_OK) == 0;
}

}  // namespace

TEST(HostName, EveryByteStringRoundTripsAndValidUtf8ReadsAsItself) {
  const NameCase cases[] = {
      {"plain.txt", u"plain.txt"_qs},
      {"\xE7\x94\xBB\xE5\x83\x8F.jpg", u"画像.jpg"_qs},
      {"\xF0\x9F\x93\xB7", u"\U0001F4F7"_qs},                          // beyond the BMP
      {"bad\xFF\xFE.txt", u"bad\xDCFF\xDCFE.txt"_qs},                  // never UTF-8
      {"bad\xEF\xBF\xBD\xEF\xBF\xBD.txt", u"bad\uFFFD\uFFFD.txt"_qs},  // real U+FFFD
      {"\x82\xA0.txt", u"\xDC82\xDCA0.txt"_qs},                        // code page 932
      {"cut\xE7\x94", u"cut\xDCE7\xDC94"_qs},                          // sequence cut short
      {"\xC0\xAF", u"\xDCC0\xDCAF"_qs},                                // overlong "/"
      {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"_qs},                      // encoded surrogate
      {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"_qs},            // beyond U+10FFFF
      {"\x80x\xC3\xA9", u"\xDC80x\u00E9"_qs},  // stray continuation, then valid
      {"\xEF\xBB\xBF"
       "bom",
       u"\uFEFFbom"_qs},  // a leading byte-order mark is part of it
      {"", u""_qs},
  };
  for (const NameCase& c : cases) {
    const QString text = os::decodeHostName(c.bytes);
    EXPECT_EQ(text, c.text) << c.bytes.toHex().toStdString();
    EXPECT_EQ(os::encodeHostName(text), c.bytes) << c.bytes.toHex().toStdString();
  }
  // Addresses for the desktop's programs carry the bytes as well.
  for (const NameCase& c : cases) {
    const QString path = "/d/" + os::decodeHostName(c.bytes);
    EXPECT_EQ(os::hostPathOfUrl(os::hostFileUrl(path)), path) << c.bytes.toHex().toStdString();
  }
  EXPECT_EQ(os::hostFileUrl(u"/a b/画像#1.jpg"_qs), QUrl::fromLocalFile(u"/a b/画像#1.jpg"_qs));
  EXPECT_EQ(os::hostFileUrl(os::decodeHostName("/x\xFF")).toEncoded(), "file:///x%FF");
  // Two names that a lossy decoding would make one stay two.
  EXPECT_NE(os::decodeHostName("a\xFF"), os::decodeHostName("a\xEF\xBF\xBD"));
  // A lone surrogate no decoding gives still encodes to something a name may hold.
  EXPECT_EQ(os::encodeHostName(u"x\xD800y"_qs), QByteArray("x\xEF\xBF\xBDy"));
}

TEST(HostName, EachEntryOfAFolderIsReachedByItsOwnBytes) {
  TempDrives drives;
  drives.mkdir(u'c', "f");
  const QString folder = drives.host(u'c', "f");
  const QByteArray names[] = {"bad\xFF\xFE.txt", "bad\xFE\xFF.txt",
                              "bad\xEF\xBF\xBD\xEF\xBF\xBD.txt"};
  for (int i = 0; i < 3; ++i) writeRaw(folder, names[i], QByteArray::number(i));
  const auto entries = os::listHostFolder(folder);
  ASSERT_EQ(entries.size(), 3u);
  QStringList seen;
  for (const os::DirEntry& e : entries) {
    seen << e.name;
    const QString path = "c:\\f\\" + e.name;
    EXPECT_TRUE(os::fileExists(path));
    EXPECT_EQ(os::fileLength(path), 1);
    const QByteArray bytes = os::encodeHostName(e.name);
    EXPECT_EQ(os::readWholeFile(path),
              QByteArray::number(std::find(names, names + 3, bytes) - names));
  }
  seen.removeDuplicates();
  EXPECT_EQ(seen.size(), 3);
  // A rename takes the file it names and no other.
  const QString first = os::decodeHostName(names[0]);
  ASSERT_EQ(os::renameInFolder("c:\\f", {{first, "renamed.txt"}}), std::vector<int>{0});
  EXPECT_FALSE(rawExists(folder, names[0]));
  EXPECT_TRUE(rawExists(folder, names[1]));
  EXPECT_TRUE(rawExists(folder, names[2]));
  EXPECT_EQ(drives.read(u'c', "f/renamed.txt"), "0");
}

// The toolkit reads a file whose name it cannot encode through the path given for it.
TEST(HostName, ToolkitPathReachesTheFileByItsBytes) {
  TempDrives drives;
  const QString folder = drives.host(u'c');
  writeRaw(folder, "odd\xFF.txt", "odd");
  writeRaw(folder, "odd\xEF\xBF\xBD.txt", "twin");
  const QString plain = folder + u"/odd\uFFFD.txt"_qs;
  EXPECT_EQ(os::ToolkitPath(plain).path(), plain);
  const os::ToolkitPath odd(os::decodeHostName(QFile::encodeName(folder) + "/odd\xFF.txt"));
  QFile file(odd.path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << odd.path().toStdString();
  EXPECT_EQ(file.readAll(), "odd");
  EXPECT_TRUE(os::ToolkitPath(folder + u"/gone\xDCFF"_qs).path().isEmpty());
  // A FIFO without a writer does not hold it up.
  const QByteArray fifo = QFile::encodeName(folder) + "/pipe\xFF";
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  EXPECT_FALSE(os::ToolkitPath(os::decodeHostName(fifo)).path().isEmpty());
}
