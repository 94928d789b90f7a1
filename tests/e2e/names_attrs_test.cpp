// The real program with names that are not UTF-8 and with files their owner may not write:
// each row of the file list reaches its own file, and the extension tool leaves read-only
// files out when told to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

#include "dialog_driving.h"
#include "session.h"

namespace {

using e2e::readFile;

// The text preview once it has settled: the same non-empty line in five looks in a row.
int settledPreview(const e2e::QuorSession& quor) {
  int last = -1, same = 0;
  e2e::waitUntil(
      [&] {
        const int now = e2e::previewTextPixels(quor.screenshot(), 300);
        same = now == last && now > 0 ? same + 1 : 0;
        last = now;
        return same >= 5;
      },
      8000);
  return last;
}

void writeRaw(const QString& folder, const QByteArray& name, const QByteArray& bytes) {
  const QByteArray path = QFile::encodeName(folder) + '/' + name;
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
  ::close(fd);
}

// True once `path` exists, within `ms`.
bool waitForFile(const QString& path, int ms = e2e::kPatience) {
  return e2e::waitUntil([&] { return QFile::exists(path); }, ms);
}

}  // namespace

TEST(EndToEnd, RowsOfNamesThatReadAlikePreviewTheirOwnFiles) {
  QTemporaryDir root;
  const QString home = root.path() + "/home";
  const QString odd = root.path() + "/c/odd";
  QDir().mkpath(odd);
  // Texts of clearly different widths tell the three previews apart.
  writeRaw(odd, "bad\xFF\xFE.txt", "W");
  writeRaw(odd, "bad\xFE\xFF.txt", "WWWWWWWW");
  writeRaw(odd, "bad\xEF\xBF\xBD\xEF\xBF\xBD.txt", "WWWWWWWWWWWWWWWWWWWW");
  e2e::writeProgramFolder(
      home,
      "LastPath=c:\\odd\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
      "Height=8400\r\nLastFileList=1\r\nLastFilter=14\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  ASSERT_TRUE(quor.settle());
  EXPECT_EQ(quor.caption(), "Quor - c:\\odd");
  QSet<int> widths;
  for (const int y : {52, 64, 77}) {
    quor.click(340, y);
    ASSERT_TRUE(quor.sync());
    widths << settledPreview(quor);
  }
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    quor.screenshot().save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/names_alike.png");
  EXPECT_EQ(widths.size(), 3);
  EXPECT_FALSE(widths.contains(0));
  // The toolkit's removal of the test folder cannot reach these names.
  std::error_code ignored;
  std::filesystem::remove_all(QFile::encodeName(odd).toStdString(), ignored);
}

TEST(EndToEnd, ExtensionToolLeavesReadOnlyFilesOutAndNamesAlreadyRightAlone) {
  QTemporaryDir root;
  const QString c = root.path() + "/c";
  e2e::writeFile(c + "/locked.jpeg", "l");
  e2e::writeFile(c + "/open.jpeg", "o");
  e2e::writeFile(c + "/b.jpg", "b");
  ::chmod(QFile::encodeName(c + "/locked.jpeg").constData(), 0444);
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + c)) << quor.output().toStdString();
  quor.key("ctrl+F9");
  const QString tool = e2e::waitForWindow("拡張子変換ツール");
  ASSERT_FALSE(tool.isEmpty());
  e2e::clickIn(tool, 211, 305);
  e2e::typeIn(tool, "jpeg");
  e2e::clickIn(tool, 211, 325);
  e2e::typeIn(tool, "jpg");
  e2e::clickIn(tool, 21, 234);  // 読み込み専用ファイル off
  e2e::clickIn(tool, 313, 315);
  ASSERT_TRUE(waitForFile(c + "/open.jpg"));
  EXPECT_EQ(QDir(c).entryList(QDir::Files, QDir::Name),
            QStringList({"b.jpg", "locked.jpeg", "open.jpg"}));

  // Both files the left list shows now have the name the conversion gives: nothing to report.
  e2e::clickIn(tool, 211, 305);
  e2e::keysIn(tool, {"ctrl+a"});
  e2e::typeIn(tool, "JPG");
  e2e::clickIn(tool, 313, 315);
  EXPECT_TRUE(e2e::waitForCaption("Quor", 1500).isEmpty());
  EXPECT_EQ(QDir(c).entryList(QDir::Files, QDir::Name),
            QStringList({"b.jpg", "locked.jpeg", "open.jpg"}));
}
