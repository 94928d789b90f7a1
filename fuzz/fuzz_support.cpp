/*
 * Prepares the process a single time with an offscreen Qt application and temporary drives.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzzing {

void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  // Qt picks its platform while constructing the application, so this comes first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so both must outlive it.
  static int argc = 1;
  static char name[] = "quor-fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  static QTemporaryDir* root = new QTemporaryDir;
  QDir(root->path()).mkpath(QStringLiteral("c/out"));
  qputenv("QUOR_DRIVES", ("c=" + root->path() + "/c").toLocal8Bit());
  qputenv("QUOR_HOME", (root->path() + "/c").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", root->path().toLocal8Bit());
}

}  // namespace fuzzing
