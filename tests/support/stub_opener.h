#pragma once
// A stub desktop opener first on PATH: it writes each argument it gets on a line of its own,
// so a test sees what the program asked the desktop to open.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

namespace testing_support {

class StubOpener {
 public:
  explicit StubOpener(const QString& folder) : record_(folder + "/opened.txt") {
    QDir().mkpath(folder + "/bin");
    QFile f(folder + "/bin/xdg-open");
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
            QFile::encodeName(record_) + "'\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder + "/bin") + ":" + savedPath_);
  }
  ~StubOpener() { qputenv("PATH", savedPath_); }
  StubOpener(const StubOpener&) = delete;
  StubOpener& operator=(const StubOpener&) = delete;

  // The lines recorded, once at least `count` have arrived (the opener runs detached) or
  // after twenty seconds.
  QStringList waitFor(int count) const {
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    while (clock.elapsed() < 20000) {
      lines = recorded();
      if (lines.size() >= count) break;
      QThread::msleep(20);
    }
    return lines;
  }
  QStringList recorded() const {
    QFile f(record_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  QString record_;
  QByteArray savedPath_;
};

}  // namespace testing_support
