/*
 * Checks how the settings file, the filter file and the tray value are saved and read back on a
 * temporary set of drives. Saves use program paths such as c:\prog, and the results are read
 * through the matching host paths, so the tests compare the bytes on disk. A scripted prompter
 * records the message boxes: a save that works shows none, while a failed file save returns false,
 * shows one box and leaves what was there before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "mainwin/filterfile.h"
#include "mainwin/persistence.h"
#include "mainwin/settingsfile.h"
#include "platform/forms/prompter.h"
#include "platform/os/registry.h"
#include "support/filled_disk.h"
#include "support/full_disk.h"
#include "support/scripted_prompter.h"
#include "support/temp_drives.h"

using namespace quor;
using testing_support::FilledDisk;
using testing_support::FullDisk;
using testing_support::ScriptedPrompter;
using testing_support::TempDrives;

namespace {

// A file that cannot be opened gives "<missing>" and not empty bytes, so a lost file and an empty
// one fail a comparison differently.
QByteArray hostBytes(const QString& hostPath) {
  QFile file(hostPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

SettingsRecord someSettings() {
  SettingsRecord r;
  r.LastPath = QString::fromUtf8("c:\\写真");
  r.Top = 300;
  r.StrSize = 10.5;
  return r;
}

}  // namespace

TEST(SettingsFiles, ReadingFromTheProgramFolder) {
  TempDrives drives;
  const QString folder = QStringLiteral("c:\\prog");
  drives.mkdir('c', "prog");
  // No file gives nullopt, which a caller can tell from a file that has no lines.
  EXPECT_EQ(readSettingsLines(settingsFilePath(folder)), std::nullopt);
  auto table = std::make_unique<FilterTable>();
  (*table)[0].name = FilterCell::text("kept");
  // Without a file the count is 0 and the table is left alone; the name put into row 0 beforehand
  // would show a table that was cleared first.
  EXPECT_EQ(readFilterFile(filterFilePath(folder), *table), 0);
  EXPECT_EQ((*table)[0].name, FilterCell::text("kept"));

  // The text has CRLF line ends, a blank line and no line end after the last line. The blank line
  // stays as an empty entry, and the unfinished last line is still returned.
  drives.write('c', "prog/imvsys.ini", "Top=1\r\n\r\nDirPath 0=c:\\");
  EXPECT_EQ(readSettingsLines("c:\\prog\\imvsys.ini"),
            QStringList({"Top=1", "", "DirPath 0=c:\\"}));
  // A drive root as the program folder gets no doubled separator.
  EXPECT_EQ(settingsFilePath("c:\\"), "c:\\imvsys.ini");
  EXPECT_EQ(filterFilePath(folder), "c:\\prog\\Viv011.vaf");
}

TEST(SettingsFiles, SavingWritesBothFiles) {
  TempDrives drives;
  ScriptedPrompter prompter;
  drives.mkdir('c', "prog");
  // Only the settings file exists beforehand, so one save replaces a file and the other creates
  // one.
  drives.write('c', "prog/imvsys.ini", "old");
  auto table = std::make_unique<FilterTable>();
  (*table)[0] = {FilterCell::text("T"), FilterCell::text("*.txt"), FilterCell::number(1)};

  EXPECT_TRUE(saveSettingsFile("c:\\prog", someSettings()));
  EXPECT_TRUE(saveFilterFile("c:\\prog", *table));
  // The expected bytes come from the same writer the save uses, so this shows that they reach the
  // disk unchanged; it does not check the format itself.
  EXPECT_EQ(hostBytes(drives.host('c', "prog/imvsys.ini")), writeSettingsFile(someSettings()));
  EXPECT_EQ(hostBytes(drives.host('c', "prog/Viv011.vaf")), writeFilterFile(*table));
  EXPECT_TRUE(prompter.transcript().empty());
  // The exact listing also shows that no extra file stays behind. QDir sorts names without regard
  // to case, which puts imvsys.ini before Viv011.vaf.
  EXPECT_EQ(QDir(drives.host('c', "prog")).entryList(QDir::Files),
            QStringList({"imvsys.ini", "Viv011.vaf"}));
}

TEST(SettingsFiles, AFailedSaveNamesTheFileAndKeepsTheOldOne) {
  TempDrives drives;
  ScriptedPrompter prompter;
  drives.mkdir('c', "prog");
  drives.write('c', "prog/Viv011.vaf", "old filters");
  auto table = std::make_unique<FilterTable>();
  {
    // The block limits the lifetime of the full disk, so the checks after it run without the
    // limit.
    FullDisk full(100);  // the filter file is 3000 bytes at least
    EXPECT_FALSE(saveFilterFile("c:\\prog", *table));
  }
  EXPECT_EQ(hostBytes(drives.host('c', "prog/Viv011.vaf")), "old filters");
  // Hidden files are listed too, so a partly written file left under a dotted name would also fail
  // the test.
  EXPECT_EQ(QDir(drives.host('c', "prog")).entryList(QDir::Files | QDir::Hidden),
            QStringList({"Viv011.vaf"}));
  // Must be an ASSERT: the next line takes element 0 of the transcript.
  ASSERT_EQ(prompter.messages().size(), 1);
  const auto& box = prompter.transcript()[0];
  // Named as the user finds it outside the program.
  EXPECT_TRUE(box.prompt.contains(drives.host('c', "prog/Viv011.vaf"))) << box.prompt.toStdString();
  EXPECT_TRUE(box.prompt.contains(QString::fromUtf8("保存できませんでした")));
  EXPECT_EQ(box.style, forms::vbOKOnly | forms::vbExclamation);

  // A program folder that is a file: no folder to write into.
  drives.write('c', "blocker", "x");
  // Clears the box of the save before, so the count of 1 below belongs to this save alone.
  prompter.clearTranscript();
  EXPECT_FALSE(saveSettingsFile("c:\\blocker", someSettings()));
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].contains(drives.host('c', "blocker/imvsys.ini")));
  EXPECT_EQ(hostBytes(drives.host('c', "blocker")), "x");

  // A folder where the file should be.
  drives.mkdir('c', "prog/imvsys.ini");
  prompter.clearTranscript();
  // The folder holds the name the file needs. The save has to fail and must not remove the folder
  // to make room.
  EXPECT_FALSE(saveSettingsFile("c:\\prog", someSettings()));
  EXPECT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(QDir(drives.host('c', "prog/imvsys.ini")).exists());
}

// The reason given is the one that happened.
TEST(SettingsFiles, AFullDiskIsReportedAsAFullDisk) {
  TempDrives drives;
  ScriptedPrompter prompter;
  FilledDisk disk(drives.host('c', "prog"));
  if (!disk.mounted()) GTEST_SKIP() << "mounting a file system is not allowed here";
  // The old file has to be written before the disk is filled, while there is still room for it.
  drives.write('c', "prog/imvsys.ini", "old");
  disk.fill();
  EXPECT_FALSE(saveSettingsFile("c:\\prog", someSettings()));
  EXPECT_EQ(hostBytes(drives.host('c', "prog/imvsys.ini")), "old");
  // The whole text is compared, so the host path, the reason and the promise that the saved
  // contents are unchanged are all fixed, line breaks included.
  EXPECT_EQ(prompter.messages(),
            QStringList({QStringLiteral("次のファイルを保存できませんでした。\n%1\n\n"
                                        "ディスクの空き容量が不足しています。\n"
                                        "保存済みの内容は変更されていません。")
                             .arg(drives.host('c', "prog/imvsys.ini"))}));
}

// Run as an ordinary user: a program folder the user may not write into.
TEST(SettingsFilesUnprivileged, ARefusedWriteIsNotReportedAsAFullDisk) {
  TempDrives drives;
  ScriptedPrompter prompter;
  drives.write('c', "prog/imvsys.ini", "old");
  const QByteArray folder = drives.host('c', "prog").toUtf8();
  // Mode 0555 takes away the right to create or rename entries in the folder, though the old file
  // keeps its own mode. The superuser is not bound by these bits, so the save would succeed there.
  ASSERT_EQ(chmod(folder.constData(), 0555), 0);
  EXPECT_FALSE(saveSettingsFile("c:\\prog", someSettings()));
  // Restored before the assertions: a failed ASSERT leaves the test at once, and a read-only
  // folder could not be emptied afterwards.
  chmod(folder.constData(), 0755);
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].contains(QStringLiteral("書き込みが許可されていません。")))
      << prompter.messages()[0].toStdString();
  EXPECT_FALSE(prompter.messages()[0].contains(QStringLiteral("ディスク")));
  EXPECT_EQ(hostBytes(drives.host('c', "prog/imvsys.ini")), "old");
}

TEST(TrayValue, SavedAndReadBack) {
  TempDrives drives;
  ScriptedPrompter prompter;
  EXPECT_FALSE(readTrayValue());  // no value: a normal start
  EXPECT_TRUE(saveTrayValue(true));
  EXPECT_TRUE(readTrayValue());
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task"), "1");
  EXPECT_TRUE(saveTrayValue(false));
  EXPECT_FALSE(readTrayValue());
  // True is saved as "1", but a stored "-1" must read as true as well.
  os::SaveSetting("Quor", "Task", "Task", "-1");
  EXPECT_TRUE(readTrayValue());
  EXPECT_TRUE(prompter.transcript().empty());
}

TEST(TrayValue, AFailedSaveNamesTheStore) {
  TempDrives drives;
  ScriptedPrompter prompter;
  drives.write('c', "cfgfile", "x");
  // The configuration folder is now a plain file, so no Quor folder can be made below it and the
  // save has to fail.
  qputenv("XDG_CONFIG_HOME", drives.host('c', "cfgfile").toLocal8Bit());
  EXPECT_FALSE(saveTrayValue(true));
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].contains(drives.host('c', "cfgfile/Quor/registry.ini")))
      << prompter.messages()[0].toStdString();
}
