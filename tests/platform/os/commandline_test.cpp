#include <gtest/gtest.h>

#include "platform/os/commandline.h"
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
