/*
 * Gives fuzz targets an offscreen Qt application and a temporary drive, with helpers that reset
 * folders, lay out documents and abort on a broken property.
 */
#include "fuzz_support.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

#include "platform/os/paths.h"

namespace fuzzing {

void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  // Qt reads this while the application object is built, so it must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to argc and argv, so both must outlive this call.
  static int argc = 1;
  static char name[] = "quor-fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  // An object of static storage, so the folder goes when the process exits.
  static QTemporaryDir root;
  QDir(root.path()).mkpath(QStringLiteral("c/out"));
  qputenv("QUOR_DRIVES", ("c=" + root.path() + "/c").toLocal8Bit());
  qputenv("QUOR_HOME", (root.path() + "/c").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
}

void fail(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

// Asking for documentSize() forces the layout at each width; -1 means no wrapping.
void layOut(QTextDocument& doc) {
  constexpr qreal kBoxWidth = 600;
  doc.setTextWidth(kBoxWidth);
  (void)doc.documentLayout()->documentSize();
  doc.setTextWidth(-1);
  (void)doc.documentLayout()->documentSize();
}

void resetFolder(const QString& drivePath) {
  const QString host = os::toHostPath(drivePath);
  QDir(host).removeRecursively();
  QDir().mkpath(host);
}

}  // namespace fuzzing
