#include <gtest/gtest.h>

#include "platform/os/commandline.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"
#include "support/temp_drives.h"

TEST(CommandLine, ArgumentsJoinedWithHostPathsAsDrivePaths) {
  testing_support::TempDrives drives(QStringLiteral("cd"));
  struct Row {
    QStringList arguments;
    QString command;
  } rows[] = {
      {{}, ""},
      {{"/T"}, "/T"},  // the tray switch, though it reads as a host path
      {{drives.host(u'c', "pics/a b.bmp")}, "c:\\pics\\a b.bmp"},
      {{drives.host(u'd')}, "d:\\"},
      {{"/elsewhere/x.bmp"}, "/elsewhere/x.bmp"},  // outside every drive: as given
      {{"\"c:\\pics\"", "x"}, "\"c:\\pics\" x"},   // quotes stay
      {{"relative.bmp", drives.host(u'd', "f")}, "relative.bmp d:\\f"},
  };
  for (const Row& r : rows) {
    os::setCommandArguments(r.arguments);
    EXPECT_EQ(os::Command(), r.command) << r.arguments.join(' ').toStdString();
  }
  os::setCommandArguments({});
}

// A path whose name is not UTF-8 becomes a drive path that leads back to the same bytes.
TEST(CommandLine, AHostPathKeepsItsNameBytes) {
  testing_support::TempDrives drives;
  QByteArray path = drives.host(u'c').toUtf8() + "/bad\xFF.bmp";
  char program[] = "quor";
  char* argv[] = {program, path.data()};
  os::setCommandArguments(os::argumentsOf(2, argv));
  const QString command = os::Command();
  EXPECT_TRUE(command.startsWith("c:\\bad")) << command.toStdString();
  EXPECT_EQ(os::encodeHostName(os::toHostPath(command)), path);
  os::setCommandArguments({});
}
