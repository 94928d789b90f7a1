/*
 * Tests the boxes the main window shows about a file, a folder and a drive. The fixture puts one
 * ten-byte picture on drive c, moves the window to c:\docs and then clears the transcript, so the
 * prompts a test reads come from its own clicks. A test sets a selection or a folder, calls the
 * click handler and compares the recorded prompt, whole or split at its CRLF breaks. Large sizes
 * come from sparse files.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "core/navigation.h"
#include "core/sizetext.h"
#include "mainwin_fixture.h"
#include "platform/lang/numeric.h"
#include "platform/os/drives.h"

namespace {

class InfoBoxesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "docs/photo.jpg", "jpeg bytes");
    window();
    quor::DirChange(window(), "c:\\docs");
    // Entry 14 is the one for all files.
    window().Combo1.setListIndex(14);
    script_.clearTranscript();
  }
  // A sparse file: its size counts, beyond 32 bits, without taking the disk.
  void sparse(const QString& relative, qint64 size) {
    // QFile creates the file but not its folder, so the parent has to exist first.
    drives_.mkdir(u'c', QFileInfo(relative).path());
    QFile f(drives_.host(u'c', relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
  }
  QStringList lines(int box) const {
    return script_.transcript().at(box).prompt.split(QStringLiteral("\r\n"));
  }
};

}  // namespace

TEST_F(InfoBoxesTest, FileInfoListsTypeSizeAndTimes) {
  sparse("docs/big.jpg", 5LL << 30);
  const QByteArray host = QFile::encodeName(drives_.host(u'c', "docs/big.jpg"));
  const QDateTime changed(QDate(2023, 4, 5), QTime(6, 7, 8));
  const QDateTime accessed(QDate(2024, 1, 2), QTime(0, 0));
  const struct timespec times[2] = {{accessed.toSecsSinceEpoch(), 0},
                                    {changed.toSecsSinceEpoch(), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, host.constData(), times, 0), 0);
  shared_.SelFile = "c:\\docs\\big.jpg";
  window().Finfomaintion_Click();
  ASSERT_EQ(script_.transcript().size(), 1u);
  EXPECT_EQ(script_.transcript()[0].title, QStringLiteral("ファイル情報"));
  const QStringList l = lines(0);
  ASSERT_EQ(l.size(), 7);
  EXPECT_EQ(l[0], "c:\\docs\\big.jpg");
  EXPECT_EQ(l[1], QStringLiteral("ファイル"));
  EXPECT_EQ(l[2], QStringLiteral("Type:JPEG 画像"));
  EXPECT_EQ(l[3], "Size: 5GB");
  EXPECT_TRUE(l[4].startsWith(QStringLiteral("作成日時:\u3000")));
  EXPECT_EQ(l[5], QStringLiteral("更新日時\u3000:2023/04/05 6:07:08"));
  EXPECT_EQ(l[6], QStringLiteral("アクセス日:2024/01/02"));  // midnight: the date alone
}

TEST_F(InfoBoxesTest, FileInfoWithoutAFileOrOnAFolder) {
  quor::Form1& f = window();
  // An empty selection and a path that no longer exists end in the same message.
  shared_.SelFile.clear();
  f.Finfomaintion_Click();
  shared_.SelFile = "c:\\docs\\gone.jpg";
  f.Finfomaintion_Click();
  EXPECT_EQ(script_.messages(), QStringList({"no file", "no file"}));

  script_.clearTranscript();
  // A folder as the selection gives two boxes: a note that it is a folder, then the folder box
  // itself.
  shared_.SelFile = "c:\\docs";
  f.Finfomaintion_Click();
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_EQ(script_.messages()[0], QStringLiteral("c:\\docs\r\nフォルダです"));
  EXPECT_TRUE(
      script_.messages()[1].startsWith(QStringLiteral("\u3000\u3000\u3000フォルダ名：docs")));
}

TEST_F(InfoBoxesTest, FolderInfoSumsEverythingBeneathInSixtyFourBits) {
  // 3 GB is 3,221,225,472 bytes, beyond the signed 32-bit maximum of 2,147,483,647. The file lies
  // one level down, so the sum must include subfolders as well as the ten bytes in docs itself.
  sparse("docs/sub/huge.bin", 3LL << 30);
  window().FoInfo_Click();
  const QString expected =
      QStringLiteral("\u3000\u3000\u3000フォルダ名：docs\r\n") +
      QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000パス：c:\\docs\r\n") +
      QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000Size：") + quor::FSize((3LL << 30) + 10) +
      QStringLiteral("\r\n\u3000\u3000\u3000\u3000\u3000\u3000Type：フォルダー\r\n");
  EXPECT_EQ(script_.messages(), QStringList({expected}));
  EXPECT_EQ(quor::FSize((3LL << 30) + 10), " 3GB");
}

TEST_F(InfoBoxesTest, DriveInfoInThousandsOfBytesAndAtARootTheFolderBoxGivesIt) {
  quor::Form1& f = window();
  // At a root the folder command shows the drive box instead of the folder box.
  f.Dir1.setPath("c:\\");
  f.FoInfo_Click();
  const os::DriveObject d = os::driveObject(u'c');
  const QStringList l = lines(0);
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[0], d.volumeName + "(C)");
  EXPECT_EQ(l[1], quor::Form1::StrDrive(d.driveType) + "  " + d.fileSystem);
  // Thousands here are 1000, not 1024, and a half goes to the even neighbour: 2,500 bytes give 2
  // and 3,500 give 4.
  EXPECT_EQ(l[2], QStringLiteral("\u3000\u3000\u3000全容量：") +
                      quor::FSize2(lang::roundHalfEven(d.totalBytes / 1000.0)));
  // Free space can change between the box and this reading, so only the label is compared.
  EXPECT_TRUE(l[3].startsWith(QStringLiteral("\u3000\u3000空き容量：")));
  EXPECT_EQ(l[4], QStringLiteral("シリアルＮＯ：") + QString::number(d.serialNumber));
  EXPECT_EQ(l[5], QStringLiteral("\u3000\u3000\u3000共有名："));

  const struct {
    int type;
    const char* text;
  } kinds[] = {{os::objUnknown, ""},
               {os::objRemovable, "3.5インチフロッピードライブ"},
               {os::objFixed, "ハードディスクドライブ"},
               {os::objNetwork, "リモートメディアドライブ"},
               {os::objCdRom, "CD-ROM"},
               {os::objRamDisk, ""}};
  for (const auto& k : kinds) EXPECT_EQ(quor::Form1::StrDrive(k.type), QString::fromUtf8(k.text));
}
