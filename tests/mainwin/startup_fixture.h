#pragma once
// A main window started as the program starts it: a program folder that may hold a settings
// file and a filter file, a command line, and the process end recorded instead of done.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <memory>

#include "mainwin_fixture.h"
#include "platform/forms/application.h"
#include "platform/os/appfolder.h"
#include "platform/os/commandline.h"

class StartupTest : public MainWindowTest {
 protected:
  explicit StartupTest(const QString& drives = QStringLiteral("c")) : MainWindowTest(drives) {
    forms::setEndHook([this] { ++endRequests_; });
  }
  ~StartupTest() override {
    forms::setEndHook({});
    os::setCommandArguments({});
  }

  // The settings file of the program folder, one line per entry, CR LF ends.
  void writeSettings(const QStringList& lines) const {
    writeProgramFile("imvsys.ini", (lines.join("\r\n") + "\r\n").toUtf8());
  }
  void writeProgramFile(const QString& name, const QByteArray& bytes) const {
    QFile file(drives_.home() + '/' + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }
  QByteArray programFile(const QString& name) const {
    QFile file(drives_.home() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // A small bitmap of one colour on drive c:.
  void writeBitmap(const QString& relative, QColor colour) const {
    drives_.mkdir(u'c', QString());
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(drives_.host(u'c', relative)).path());
    image.save(drives_.host(u'c', relative), "BMP");
  }
  // The colour the picture preview shows at its top left; invalid when it shows nothing.
  QColor previewColour() {
    const gdi::Picture& p = window().MP.Picture();
    return p.isNull() ? QColor() : QColor(p.toImage().pixel(0, 0));
  }
  void setCommandLine(const QStringList& arguments) { os::setCommandArguments(arguments); }
  // Drops the window and the shared variables, as the next start of the program finds them.
  void restart() {
    form_.reset();
    std::destroy_at(&shared_);
    std::construct_at(&shared_);
  }

  int endRequests_ = 0;
};
