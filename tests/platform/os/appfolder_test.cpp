#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/os/appfolder.h"
#include "support/temp_drives.h"

namespace {

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
}

}  // namespace

// The program's files come from the build (beside the executable) or the installation
// (share/quor beside bin/), not from the program folder that QUOR_HOME names.
TEST(AssetFolder, IsTheBuildOrTheInstallationWhateverTheProgramFolder) {
  testing_support::TempDrives drives;
  const QString root = drives.root();
  touch(root + "/build/pd1/ti.tex");
  touch(root + "/usr/share/quor/pd1/ti.tex");
  QDir().mkpath(root + "/usr/bin");
  QDir().mkpath(root + "/elsewhere");
  EXPECT_EQ(os::assetFolderFor(root + "/build"), root + "/build");
  EXPECT_EQ(os::assetFolderFor(root + "/usr/bin"), root + "/usr/share/quor");
  EXPECT_EQ(os::assetFolderFor(root + "/elsewhere"), drives.home());  // a copy made by hand
  qputenv("QUOR_ASSETS_DIR", (root + "/usr/share/quor").toLocal8Bit());
  EXPECT_EQ(os::assetFolderFor(root + "/build"), root + "/usr/share/quor");
  qunsetenv("QUOR_ASSETS_DIR");
}

TEST(AssetFolder, ANewProgramFolderGetsTheShippedPluginsOnce) {
  testing_support::TempDrives drives;
  const QString shipped = drives.root() + "/build";
  touch(shipped + "/pd1/ti.tex");
  touch(shipped + "/susie/IFpng.spi");
  touch(shipped + "/susie/notes.txt");
  qputenv("QUOR_ASSETS_DIR", shipped.toLocal8Bit());
  os::provideShippedPlugins();
  const QString susie = drives.home() + "/susie";
  EXPECT_EQ(QDir(susie).entryList(QDir::Files), QStringList({"IFpng.spi"}));
  // What the user took out stays out.
  QFile::remove(susie + "/IFpng.spi");
  os::provideShippedPlugins();
  EXPECT_EQ(QDir(susie).entryList(QDir::Files), QStringList());
  qunsetenv("QUOR_ASSETS_DIR");
}
