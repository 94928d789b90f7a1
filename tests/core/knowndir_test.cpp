/*
 * Checks how folder texts are cleaned and how folders are looked up, with an environment variable
 * and a user-dirs file on a temporary drive as input.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/knowndir.h"
#include "support/temp_drives.h"

using quor::SpecialDir;

TEST(SpecialDir, DelNull) {
  const QChar nul(0);
  struct Row {
    QString text, expected;
  } rows[] = {
      {QString("c:\\Windows") + nul + "garbage" + nul, "c:\\Windows"},
      {QString(" c:\\x ") + nul + "y", " c:\\x "},  // up to the NUL, blanks kept
      {"  c:\\trimmed  ", "c:\\trimmed"},
      {QString(nul) + "x", ""},
      {"", ""},
      {"\tc:\\tab\t", "\tc:\\tab\t"},  // only blanks are trimmed
  };
  for (const Row& r : rows) EXPECT_EQ(SpecialDir::DelNull(r.text), r.expected);
}

TEST(SpecialDir, WindowsAndShellFolders) {
  testing_support::TempDrives drives;
  QFile f(drives.root() + "/config/user-dirs.dirs");
  f.open(QIODevice::WriteOnly);
  f.write("XDG_DOCUMENTS_DIR=\"" + drives.host(u'c', "Docs").toUtf8() + "\"\n");
  f.close();
  qputenv("QUOR_WINDIR", "c:\\Windows");
  // The object has to be made while QUOR_WINDIR is set: unsetting it next shows that Windows()
  // keeps its value, while a later object falls back to c:\.
  const SpecialDir dir;
  qunsetenv("QUOR_WINDIR");
  EXPECT_EQ(dir.Windows(), "c:\\Windows");  // read when the object was made
  EXPECT_EQ(SpecialDir().Windows(), "c:\\");
  EXPECT_EQ(dir.SpecialDirPath(5), "c:\\Docs");
  EXPECT_EQ(dir.SpecialDirPath(12345), "");
}
