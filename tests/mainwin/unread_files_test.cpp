// A settings or filter file that is there but cannot be read: the start says so and goes on
// without it, and the exit leaves it as it is instead of writing over what it never saw.
#include <sys/stat.h>

#include "mainwin/filterfile.h"
#include "startup_fixture.h"

namespace {

using quor::FilterCell;

const QByteArray kSettings =
    "LastPath=c:\\pics\r\nLastFilter=0\r\nDirPath 0=c:\\pics\r\nDirPath 1=c:\\\r\n";
const QByteArray kFilters = "\"Texts\",\"*.txt\",1,\"Pictures\",\"*.bmp\",2,";

class UnreadFilesTest : public StartupTest {
 protected:
  void SetUp() override {
    drives_.mkdir(u'c', "pics");
    writeProgramFile("imvsys.ini", kSettings);
    writeProgramFile("Viv011.vaf", kFilters);
  }
  QString hostFile(const QString& name) const { return drives_.home() + '/' + name; }
  // Replaces a file of the program by a FIFO: it exists, and reading it whole fails.
  void makeUnreadable(const QString& name) const {
    QFile::remove(hostFile(name));
    ASSERT_EQ(mkfifo(hostFile(name).toUtf8().constData(), 0600), 0);
  }
  bool isFifo(const QString& name) const {
    struct stat st {};
    return stat(hostFile(name).toUtf8().constData(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
  // The message the start shows for a file it could not read.
  QString unreadMessage(const QString& kind, const QString& name, const QString& reason) const {
    return QStringLiteral(
               "%1を読み込めませんでした。\n%2\n\n%3\n"
               "このファイルを使わずに起動します。終了時にもこのファイルは上書きしません。")
        .arg(kind, hostFile(name), reason);
  }
  void exitConfirmed() {
    script_.answer(forms::vbYes);
    window().exi_Click();
    EXPECT_EQ(endRequests_, 1);
  }
};

TEST_F(UnreadFilesTest, AnUnreadableSettingsFileIsReportedAndLeftWhileTheFiltersAreSaved) {
  makeUnreadable("imvsys.ini");
  quor::Form1& f = window();
  EXPECT_EQ(script_.messages(),
            QStringList({unreadMessage(QStringLiteral("設定ファイル"), "imvsys.ini",
                                       QStringLiteral("パス/ファイル アクセス エラーです。"))}));
  EXPECT_TRUE(f.Visible());
  // The filters are read all the same, and saved at exit with what was added.
  EXPECT_EQ(shared_.FilterTable[1].name, FilterCell::text("Pictures"));
  shared_.FilterTable[2] = {FilterCell::text("Gifs"), FilterCell::text("*.gif"),
                            FilterCell::number(2)};
  exitConfirmed();
  EXPECT_TRUE(isFifo("imvsys.ini"));
  EXPECT_EQ(programFile("Viv011.vaf"), quor::writeFilterFile(shared_.FilterTable));
  EXPECT_TRUE(programFile("Viv011.vaf").startsWith(kFilters));
}

TEST_F(UnreadFilesTest, AnUnreadableFilterFileIsReportedAndLeftWhileTheSettingsAreSaved) {
  makeUnreadable("Viv011.vaf");
  quor::Form1& f = window();
  EXPECT_EQ(script_.messages(),
            QStringList({unreadMessage(QStringLiteral("フィルターファイル"), "Viv011.vaf",
                                       QStringLiteral("パス/ファイル アクセス エラーです。"))}));
  EXPECT_EQ(shared_.FavCount, 2);
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  shared_.StrSize = 14;
  exitConfirmed();
  EXPECT_TRUE(isFifo("Viv011.vaf"));
  EXPECT_TRUE(programFile("imvsys.ini").contains("StrSize= 14\r\n"));
  EXPECT_TRUE(programFile("imvsys.ini").contains("DirPath 1=c:\\\r\n"));
}

TEST_F(UnreadFilesTest, AFilterFileLeftWithoutSettingsIsKeptAtExit) {
  QFile::remove(hostFile("imvsys.ini"));
  window();
  EXPECT_TRUE(script_.messages().isEmpty());
  exitConfirmed();
  EXPECT_EQ(programFile("Viv011.vaf"), kFilters);
  EXPECT_FALSE(programFile("imvsys.ini").isEmpty());
}

// Run as an ordinary user: both files may be written but not read, as `chmod 200` leaves
// them.
class UnreadFilesUnprivileged : public UnreadFilesTest {};

TEST_F(UnreadFilesUnprivileged, NeitherFileIsWrittenOverAtExit) {
  for (const char* name : {"imvsys.ini", "Viv011.vaf"})
    ASSERT_EQ(chmod(hostFile(name).toUtf8().constData(), 0200), 0);
  window();
  const QString denied = QStringLiteral("アクセスが拒否されました。");
  EXPECT_EQ(
      script_.messages(),
      QStringList({unreadMessage(QStringLiteral("設定ファイル"), "imvsys.ini", denied),
                   unreadMessage(QStringLiteral("フィルターファイル"), "Viv011.vaf", denied)}));
  exitConfirmed();
  EXPECT_EQ(script_.messages().size(), 3);  // the question; no save was tried
  for (const char* name : {"imvsys.ini", "Viv011.vaf"})
    ASSERT_EQ(chmod(hostFile(name).toUtf8().constData(), 0600), 0);
  EXPECT_EQ(programFile("imvsys.ini"), kSettings);
  EXPECT_EQ(programFile("Viv011.vaf"), kFilters);
}

}  // namespace
