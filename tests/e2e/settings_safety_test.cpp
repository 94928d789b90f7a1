// The real program never destroys settings it did not choose or could not read: files of the
// program folder that cannot be read are reported at start and left at exit, and an OK in
// the options dialog stores no plug-in folder the user did not pick.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

using namespace e2e;

const QByteArray kSettings =
    "LastPath=c:\\pics\r\nStrSize= 14\r\nDirPath 0=c:\\pics\r\nDirPath 1=c:\\\r\n";
const QByteArray kFilters = "\"Texts\",\"*.txt\",1,\"Pictures\",\"*.bmp\",2,";

// True once the window is no longer shown; the next box may already have the same caption.
bool waitForGone(const QString& window, int ms = kPatience) {
  return waitUntil(
      [&] {
        const QString shown = xdotool({"search", "--onlyvisible", "--name", "^Quor$"});
        return !shown.split(u'\n').contains(window);
      },
      ms);
}

class SettingsSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(root_.path() + "/c/pics");
    writeFile(home("pd1/ti.tex"), readFile(QStringLiteral(QUOR_ASSETS "/pd1/ti.tex")));
    QDir().mkpath(root_.path() + "/config");
  }
  QString home(const QString& name) const { return root_.path() + "/home/" + name; }
  QString registry() const { return root_.path() + "/config/Quor/registry.ini"; }

  QTemporaryDir root_;
  QuorSession quor_{root_};
};

// The program folder the build lays out has no susie folder: the dialog falls back to the
// program folder, and OK given for another change must not store it.
TEST_F(SettingsSafety, OkInTheOptionsDialogStoresNoFolderThatWasNotChosen) {
  ASSERT_TRUE(startSettled(quor_, root_.path())) << quor_.output().toStdString();
  quor_.key("ctrl+o");
  const QString dialog = waitForCaption("Quor-Option");
  ASSERT_FALSE(dialog.isEmpty());
  keysIn(dialog, {"Return"});
  ASSERT_TRUE(waitForNoWindow("Quor-Option"));
  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  const QByteArray stored = readFile(registry());
  EXPECT_TRUE(stored.contains("Task=0")) << stored.toStdString();  // the exit wrote the store
  EXPECT_FALSE(stored.contains("Path=")) << stored.toStdString();
}

// Run as an ordinary user: `chmod 200` leaves both files writable but not readable.
class SettingsSafetyUnprivileged : public SettingsSafety {};

TEST_F(SettingsSafetyUnprivileged, UnreadableFilesAreReportedAtStartAndKeptAtExit) {
  writeFile(home("imvsys.ini"), kSettings);
  writeFile(home("Viv011.vaf"), kFilters);
  for (const char* name : {"imvsys.ini", "Viv011.vaf"})
    ASSERT_EQ(chmod(home(name).toUtf8().constData(), 0200), 0);
  ASSERT_TRUE(quor_.launch("c=" + root_.path() + "/c"));
  // One box for each file, before the main window shows.
  for (int box = 0; box < 2; ++box) {
    const QString shown = waitForCaption("Quor", 30000);
    ASSERT_FALSE(shown.isEmpty()) << box << quor_.output().toStdString();
    keysIn(shown, {"Return"});
    ASSERT_TRUE(waitForGone(shown)) << box;
  }
  ASSERT_GE(quor_.waitForMainWindow(30000, 200), 0) << quor_.output().toStdString();
  ASSERT_TRUE(quor_.settle());
  ASSERT_TRUE(endConfirmed(quor_)) << quor_.output().toStdString();
  for (const char* name : {"imvsys.ini", "Viv011.vaf"})
    ASSERT_EQ(chmod(home(name).toUtf8().constData(), 0600), 0);
  EXPECT_EQ(readFile(home("imvsys.ini")), kSettings);
  EXPECT_EQ(readFile(home("Viv011.vaf")), kFilters);
}

}  // namespace
