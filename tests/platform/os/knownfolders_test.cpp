/*
 * Checks the Windows-style folder calls on temporary drives c and d. Each call fills the caller's
 * QString as a buffer of fixed size, the path first and NULs after it. The Windows folder follows
 * the QUOR_WINDIR variable; the shell folders follow a user-dirs.dirs file that has to be written
 * before the call.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/os/knownfolders.h"
#include "support/temp_drives.h"

namespace {

class SpecialFolders : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so a value left set would reach later tests.
  ~SpecialFolders() override { qunsetenv("QUOR_WINDIR"); }
  void userDirs(const QByteArray& text) {
    QFile f(drives.root() + "/config/user-dirs.dirs");
    f.open(QIODevice::WriteOnly);
    f.write(text);
  }
  testing_support::TempDrives drives{QStringLiteral("cd")};
};

}  // namespace

TEST_F(SpecialFolders, WindowsFolderInABufferEndedByNuls) {
  QString buffer;
  EXPECT_EQ(os::GetWindowsDirectory(buffer, 256), 3);
  EXPECT_EQ(buffer.size(), 256);
  EXPECT_EQ(buffer.left(4), QString("c:\\") + QChar(0));
  const struct {
    QByteArray env;
    QString folder;
  } rows[] = {
      {"d:\\Win\\", "d:\\Win"},
      {drives.host(u'c', "Windows").toUtf8(), "c:\\Windows"},
      {"/outside/every/drive", "c:\\"},
  };
  // A final separator is dropped, a host path becomes its drive path, and a host path on no drive
  // falls back to c:\, which has length 3.
  for (const auto& r : rows) {
    qputenv("QUOR_WINDIR", r.env);
    const int length = os::GetWindowsDirectory(buffer, 256);
    EXPECT_EQ(buffer.left(length), r.folder) << r.env.toStdString();
    EXPECT_EQ(buffer[length], QChar(0));
  }
  EXPECT_EQ(os::GetWindowsDirectory(buffer, 4), 3);  // room for the path and one NUL
  EXPECT_EQ(buffer, QString("c:\\") + QChar(0));
  EXPECT_EQ(os::GetWindowsDirectory(buffer, 3), 2);  // a path that does not fit is cut
  EXPECT_EQ(buffer, QString("c:") + QChar(0));
}

TEST_F(SpecialFolders, ShellFoldersFromTheUsersFolders) {
  userDirs("XDG_DESKTOP_DIR=\"" + drives.host(u'd', "Desk").toUtf8() + "\"\n" +
           "XDG_DOCUMENTS_DIR=\"/outside/docs\"\n");
  QString buffer;
  ASSERT_TRUE(os::SHGetSpecialFolderPath(os::csidlDesktopDirectory, buffer, 260));
  EXPECT_EQ(buffer.size(), 260);
  EXPECT_EQ(buffer.left(buffer.indexOf(QChar(0))), "d:\\Desk");
  EXPECT_FALSE(os::SHGetSpecialFolderPath(os::csidlPersonal, buffer, 260));  // on no drive
  EXPECT_EQ(buffer, QString(260, QChar(0)));
  EXPECT_FALSE(os::SHGetSpecialFolderPath(9999, buffer, 260));
}
