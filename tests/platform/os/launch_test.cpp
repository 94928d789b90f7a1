/*
 * Starts the file manager through a stub opener and checks that a drive path arrives as one host
 * path, with its space and its on-disk case kept.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/os/launch.h"
#include "support/stub_opener.h"
#include "support/temp_drives.h"

using testing_support::StubOpener;

TEST(FileManager, GetsTheFolderAsOneArgument) {
  testing_support::TempDrives drives;
  drives.mkdir(u'c', "My Photos");
  StubOpener opener(drives.root());
  EXPECT_TRUE(os::startFileManager("c:\\my photos\\"));
  EXPECT_EQ(opener.waitFor(1), QStringList({drives.host(u'c', "My Photos")}));
  EXPECT_TRUE(os::startFileManager());  // no folder: the home folder
  // The list grows with each start, so the second folder is at index 1.
  EXPECT_EQ(opener.waitFor(2).value(1), QDir::homePath());
  EXPECT_FALSE(os::startFileManager("c:\\gone"));
}
