/*
 * Reads the address out of an internet shortcut's text, and checks the numbers ShellExecute
 * returns when it has nothing to open: 2 for a missing file, 31 for a shortcut without an address.
 */
#include <gtest/gtest.h>

#include "platform/os/shell.h"
#include "support/temp_drives.h"

TEST(Shell, InternetShortcutsOpenTheirAddress) {
  EXPECT_EQ(os::internetShortcutUrl("[InternetShortcut]\r\nURL=https://example.org/x\r\n"),
            "https://example.org/x");
  EXPECT_EQ(os::internetShortcutUrl("[InternetShortcut]\r\nurl = nothing\r\n"), "");
  EXPECT_EQ(os::internetShortcutUrl(""), "");
  testing_support::TempDrives drives;
  drives.write(u'c', "empty.url", "[InternetShortcut]\r\n");
  EXPECT_EQ(os::ShellExecute(QString(), "c:\\missing.txt", QString(), "c:\\", os::swShowNormal), 2);
  EXPECT_EQ(os::ShellExecute(QString(), "c:\\empty.url", QString(), "c:\\", os::swShowNormal), 31);
}
