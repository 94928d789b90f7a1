// The media control built with a module path that names no file: opening fails as for a file
// that cannot be played, with a warning, and no later command needs the player.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/mmcontrol.h"
#include "support/temp_drives.h"
#include "support/wav_writer.h"

namespace {

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings << message;
}

}  // namespace

TEST(MediaModuleMissing, OpenFailsAsForAnUnplayableFileAndNothingCrashes) {
  testing_support::TempDrives drives;
  drives.write(u'c', "tone.wav", testing_support::wavBytes(300));
  forms::Form form;
  forms::MMControl mmc;
  mmc.create(form, 0, 0, 3000, 300, false);
  std::vector<int> done;
  mmc.Notify = true;
  mmc.Done = [&](int code) { done.push_back(code); };
  mmc.setFileName("c:\\tone.wav");

  const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
  mmc.setCommand("open");
  mmc.setCommand("open");
  qInstallMessageHandler(previous);
  ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
  EXPECT_TRUE(warnings[0].contains(u"libquor_media.so")) << warnings[0].toStdString();
  EXPECT_EQ(mmc.Error(), 263);

  for (const char* command : {"play", "prev", "stop", "close"}) {
    mmc.setCommand(command);
    EXPECT_NE(mmc.Mode(), forms::mciModePlay) << command;
  }
  EXPECT_FALSE(mmc.hasVideo());
  QTest::qWait(100);
  EXPECT_TRUE(done.empty());
}
