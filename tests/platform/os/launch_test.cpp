#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/os/launch.h"
#include "support/temp_drives.h"

namespace {

// A stub desktop opener first on PATH: it writes each argument on a line of its own.
class StubOpener {
 public:
  explicit StubOpener(const QString& folder) : record_(folder + "/opened.txt") {
    QDir().mkpath(folder + "/bin");
    const QString script = folder + "/bin/" + os::desktopOpener();
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
            QFile::encodeName(record_) + "'\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder + "/bin") + ":" + savedPath_);
  }
  ~StubOpener() { qputenv("PATH", savedPath_); }
  // The lines recorded once `count` have arrived (the opener runs detached).
  QStringList waitFor(int count) const {
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    while (clock.elapsed() < 5000) {
      QFile f(record_);
      if (f.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
      if (lines.size() >= count) break;
      QThread::msleep(20);
    }
    return lines;
  }

 private:
  QString record_;
  QByteArray savedPath_;
};

}  // namespace

TEST(FileManager, GetsTheFolderAsOneArgument) {
  testing_support::TempDrives drives;
  drives.mkdir(u'c', "My Photos");
  StubOpener opener(drives.root());
  EXPECT_TRUE(os::startFileManager("c:\\my photos\\"));
  EXPECT_EQ(opener.waitFor(1), QStringList({drives.host(u'c', "My Photos")}));
  EXPECT_TRUE(os::startFileManager());  // no folder: the home folder
  EXPECT_EQ(opener.waitFor(2).value(1), QDir::homePath());
  EXPECT_FALSE(os::startFileManager("c:\\gone"));
}
