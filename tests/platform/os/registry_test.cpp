/*
 * Checks settings kept in a text file, with an [application\section] header for each section and a
 * key=value line for each setting. SaveSetting writes and GetSetting reads, both matching names
 * without regard to case, and a setting that is not found gives the caller's default. The helpers
 * storeBytes and writeStore bypass both calls to look at the raw file or to plant one.
 */
#include "platform/os/registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/lang/error.h"
#include "support/temp_drives.h"

using namespace os;
using testing_support::TempDrives;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// A file that cannot be opened gives a marker text, so a missing store does not look like an empty
// one.
QByteArray storeBytes() {
  QFile file(registryFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeStore(const QByteArray& bytes) {
  // QFile creates the file but not its folder, which does not exist before the first save.
  QDir().mkpath(QFileInfo(registryFilePath()).path());
  QFile file(registryFilePath());
  // A failed ASSERT leaves only this helper, which has to return void for it; the calling test
  // runs on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

TEST(Registry, StoresUnderTheConfigurationFolder) {
  TempDrives drives;
  EXPECT_EQ(registryFilePath(), drives.root() + "/config/Quor/registry.ini");
  EXPECT_EQ(GetSetting("Quor", "Task", "Task"), "");
  EXPECT_EQ(GetSetting("Quor", "Task", "Task", "dflt"), "dflt");

  SaveSetting("Quor", "Task", "Task", "1");
  SaveSetting("Quor", "SusiePlugin", "Path", "c:\\susie");
  EXPECT_EQ(storeBytes(), "[Quor\\Task]\nTask=1\n[Quor\\SusiePlugin]\nPath=c:\\susie\n");
  // Names compare without case; the first spelling stays.
  EXPECT_EQ(GetSetting("quor", "TASK", "task"), "1");
  SaveSetting("QUOR", "task", "TASK", "0");
  EXPECT_EQ(GetSetting("Quor", "Task", "Task"), "0");
  EXPECT_TRUE(storeBytes().startsWith("[Quor\\Task]\nTask=0\n"));
  EXPECT_EQ(GetSetting("Quor", "SusiePlugin", "Path"), "c:\\susie");
  EXPECT_EQ(GetSetting("Other", "Task", "Task", "none"), "none");
}

TEST(Registry, WithoutXdgConfigHomeUsesDotConfig) {
  TempDrives drives;
  const QByteArray savedHome = qgetenv("HOME");
  qunsetenv("XDG_CONFIG_HOME");
  // HOME moves into the temporary root too, so the fallback path does not point at the real user's
  // settings.
  qputenv("HOME", drives.home().toLocal8Bit());
  EXPECT_EQ(registryFilePath(), drives.home() + "/.config/Quor/registry.ini");
  // A relative value counts as no value, so the path stays the one under HOME.
  qputenv("XDG_CONFIG_HOME", "relative/ignored");
  EXPECT_EQ(registryFilePath(), drives.home() + "/.config/Quor/registry.ini");
  qputenv("HOME", savedHome);
}

TEST(Registry, AnyTextRoundTrips) {
  TempDrives drives;
  const QString values[] = {
      u8("c:\\写真\\susie"), u8("a=b=c"), u8("two\nlines\r\nhere"), u8("\"quoted\" and \\"),
      u8(" padded "),        u8(""),      u8("[not a section]"),
  };
  int i = 0;
  // The values hold characters that the file gives a meaning: equals signs, brackets, quotes, line
  // ends and outer blanks. They are all saved before one is read, so a badly escaped value that
  // spoils its neighbours shows. The counter restarts at 0 for the second loop to pair each value
  // with its key again.
  for (const QString& v : values) SaveSetting("Quor", "S", QString("k%1").arg(i++), v);
  SaveSetting("Quor", u8("セクション]"), u8("key=with[odd]"), "odd names");
  i = 0;
  for (const QString& v : values) EXPECT_EQ(GetSetting("Quor", "S", QString("k%1").arg(i++)), v);
  EXPECT_EQ(GetSetting("Quor", u8("セクション]"), u8("key=with[odd]")), "odd names");
  // Plain values stay readable in the file.
  EXPECT_TRUE(storeBytes().contains(u8("k0=c:\\写真\\susie\n").toUtf8()));
}

TEST(Registry, HandEditedStoreStillReads) {
  TempDrives drives;
  writeStore(
      "orphan=before any section\r\n"
      "garbage line\r\n"
      "[Quor\\Task]\r\n"
      "Task=1\r\n"
      "Task=2\r\n"
      "\r\n"
      "[Quor\\SusiePlugin]\r\n"
      "Path=d:\\plugins\r\n"
      "\"unclosed=x\r\n");
  // Of a repeated key the first line counts, and lines that do not parse are passed over.
  EXPECT_EQ(GetSetting("Quor", "Task", "Task"), "1");
  EXPECT_EQ(GetSetting("Quor", "SusiePlugin", "Path"), "d:\\plugins");
  // An entry before the first header belongs to no section, not even to one with empty names.
  EXPECT_EQ(GetSetting("", "", "orphan", "dflt"), "dflt");

  SaveSetting("Quor", "Task", "Task", "0");
  // The repeated Task=2 must not come through once the first line has changed.
  EXPECT_EQ(GetSetting("Quor", "Task", "Task"), "0");
  EXPECT_EQ(GetSetting("Quor", "SusiePlugin", "Path"), "d:\\plugins");
}

TEST(Registry, FailuresThrowAndKeepTheStore) {
  TempDrives drives;
  SaveSetting("Quor", "Task", "Task", "1");
  const QByteArray before = storeBytes();

  // An empty key and an empty application name are refused, and the comparison below shows that
  // not one byte of the store changed.
  EXPECT_THROW(SaveSetting("Quor", "Task", "", "x"), lang::Error);
  try {
    SaveSetting("", "Task", "Task", "x");
    ADD_FAILURE() << "no error";
  } catch (const lang::Error& e) {
    EXPECT_EQ(e.number(), lang::errInvalidCall);
  }
  EXPECT_EQ(storeBytes(), before);

  // A file where the store's folder should be.
  QFile blocker(drives.root() + "/blocker");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The store's folder would now lie below a regular file, so it cannot be created. Saving throws,
  // but reading treats the store as absent and gives the default.
  qputenv("XDG_CONFIG_HOME", blocker.fileName().toLocal8Bit());
  EXPECT_THROW(SaveSetting("Quor", "Task", "Task", "0"), lang::Error);
  EXPECT_EQ(GetSetting("Quor", "Task", "Task", "none"), "none");
}
