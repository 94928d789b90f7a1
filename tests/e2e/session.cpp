/*
 * Runs the program under test on a private virtual X display and drives it through the xdotool
 * command, so tests act on a real window with real input. startXServer sets DISPLAY, and both the
 * test's own Qt screen and the launched program depend on it, so it comes before any session. A
 * session launches the program, searches for its main window until the id is stable, and then aims
 * clicks, keys and screenshots at that id. The free functions prepare and read files and find rows
 * or colours in the pictures taken.
 */
#include "session.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace e2e {

namespace {
QProcess* xserver = nullptr;

void pause(int ms) { QThread::msleep(ms); }
}  // namespace

bool startXServer() {
  for (int display = 91; display < 120; ++display) {
    // The socket file marks a display as taken, perhaps by another test run, so its number is
    // skipped.
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) continue;
    xserver = new QProcess;
    xserver->start(
        QStringLiteral("Xvfb"),
        {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Failing to start at all means Xvfb cannot be run, and another display number would not help.
    if (!xserver->waitForStarted(5000)) return false;
    // A started process does not accept connections yet. Its socket is awaited for about 5 seconds
    // (50 x 100 ms) before DISPLAY is set; after that the next number is tried.
    for (int i = 0; i < 50; ++i) {
      if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        return true;
      }
      pause(100);
    }
    xserver->kill();
  }
  return false;
}

void stopXServer() {
  if (!xserver) return;
  // Ending with terminate rather than kill lets Xvfb remove its socket, which startXServer would
  // otherwise read as a display in use.
  xserver->terminate();
  xserver->waitForFinished(3000);
  delete xserver;
  xserver = nullptr;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int highlightedRowCentre(const QImage& shot, const QRect& area, QRgb colour) {
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
    int hits = 0;
    for (int x = area.left(); x <= area.right() && x < shot.width(); ++x)
      if (shot.pixel(x, y) == colour) ++hits;
    // A row belongs to the bar when more than a third of the area's width has the exact colour, so
    // text drawn over the bar does not break it. A gap restarts `first`, which is why the lowest
    // band wins: bands at 20-32 and 60-72 give 66.
    if (hits > area.width() / 3) {
      if (last != y - 1) first = y;  // a new band begins
      last = y;
    }
  }
  return first < 0 ? -1 : (first + last) / 2;
}

std::vector<int> treeRowCentres(const QImage& window) {
  std::vector<int> centres;
  const int top = 52 + 22, bottom = std::min(window.height(), top + 400);
  int bandStart = -1;
  for (int y = top; y < bottom; ++y) {
    bool dark = false;
    for (int x = 30; x < 140 && x < window.width() && !dark; ++x) {
      const QRgb p = window.pixel(x, y);
      dark = qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
    }
    if (dark && bandStart < 0) bandStart = y;
    // The first light row closes a band, so y is already one past its end: dark rows 80 to 91 are
    // closed at y = 92 and give (80 + 91) / 2 = 85.
    if (!dark && bandStart >= 0) {
      centres.push_back((bandStart + y - 1) / 2);
      bandStart = -1;
    }
  }
  return centres;
}

QString xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  // Blocks until the tool has ended, so consecutive calls keep their order. The exit code is not
  // looked at; searches that match nothing show up as empty output.
  p.waitForFinished(10000);
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString waitForWindow(const QString& caption, int ms) {
  // Only the pauses are counted, not the time xdotool takes, so the real wait can exceed `ms`.
  for (int waited = 0; waited < ms; waited += 200) {
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), caption});
    if (!found.isEmpty()) return found.split(u'\n').last();
    pause(200);
  }
  return QString();
}

int pixelsOf(const QImage& shot, QRgb colour, int tolerance) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      // The comparison is strict: with tolerance 10 a channel may be off by 9, and tolerance 0
      // would match nothing.
      if (qAbs(qRed(p) - qRed(colour)) < tolerance &&
          qAbs(qGreen(p) - qGreen(colour)) < tolerance &&
          qAbs(qBlue(p) - qBlue(colour)) < tolerance)
        ++n;
    }
  return n;
}

bool waitForPixels(const QuorSession& quor, QRgb colour, int ms) {
  for (int waited = 0; waited < ms; waited += 200) {
    if (pixelsOf(quor.screenshot(), colour) > 4000) return true;
    pause(200);
  }
  return false;
}

// Only a reference is kept, so the directory must outlive the session; declare it before the
// session.
QuorSession::QuorSession(const QTemporaryDir& root) : root_(root) {}

QuorSession::~QuorSession() { kill(); }

bool QuorSession::start(const QString& drives, const QStringList& args) {
  if (!launch(drives, args) || waitForMainWindow(30000, 200) < 0) return false;
  return settle();
}

bool QuorSession::settle() {
  // The window found first may still be replaced while the program starts (a busy machine
  // shows this): wait until the same window answers twice in a row.
  int steady = 0;
  for (int i = 0; i < 50 && steady < 2; ++i) {
    pause(250);
    const QString before = window_;
    if (waitForMainWindow(30000, 100) < 0) return false;
    // Any change of id or an empty caption resets the count. With A found at the start and B from
    // then on, the rounds give 0, 1, 2 and the loop ends.
    steady = (window_ == before && !caption().isEmpty()) ? steady + 1 : 0;
  }
  return steady >= 2;
}

namespace {
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }
}  // namespace

bool QuorSession::launch(const QString& drives, const QStringList& args) {
  process_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Drives, program folder and configuration all point into the test's directory, which keeps runs
  // apart from each other and from the user's own settings.
  env.insert(QStringLiteral("QUOR_DRIVES"), drives);
  env.insert(QStringLiteral("QUOR_HOME"), root_.path() + QStringLiteral("/home"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process_->setProcessEnvironment(env);
  process_->setProcessChannelMode(QProcess::MergedChannels);
  launchedAt_ = nowMs();
  process_->start(QStringLiteral(QUOR_BINARY), args);
  return process_->waitForStarted(10000);
}

qint64 QuorSession::waitForMainWindow(int timeoutMs, int pollMs) {
  // The main window carries the program's name and its folder; the splash has no caption.
  while (nowMs() - launchedAt_ < timeoutMs) {
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(process_->processId()),
                                   QStringLiteral("--name"), QStringLiteral("^Quor - ")});
    if (!found.isEmpty()) {
      window_ = found.split(u'\n').first();
      return nowMs() - launchedAt_;
    }
    pause(pollMs);
  }
  return -1;
}

void QuorSession::kill() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  process_->kill();
  process_->waitForFinished(5000);
}

qint64 QuorSession::processId() const { return process_ ? process_->processId() : 0; }

qint64 QuorSession::sinceLaunch() const { return nowMs() - launchedAt_; }

QString QuorSession::caption() const { return xdotool({QStringLiteral("getwindowname"), window_}); }

QPoint QuorSession::origin() const {
  const QString out =
      xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_});
  int x = 0, y = 0;
  for (const QString& line : out.split(u'\n')) {
    if (line.startsWith(QStringLiteral("X="))) x = line.mid(2).toInt();
    if (line.startsWith(QStringLiteral("Y="))) y = line.mid(2).toInt();
  }
  return {x, y};
}

void QuorSession::click(int x, int y) const {
  xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(x),
           QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
  pause(400);
}

void QuorSession::key(const QString& keys) const {
  // The key command names no window and goes to whichever has the focus, so the focus is moved and
  // awaited beforehand.
  xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
  xdotool({QStringLiteral("key"), keys});
  pause(400);
}

QImage QuorSession::screenshot() const { return grabWindow(window_); }

QImage QuorSession::grabWindow(const QString& windowId) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(windowId.toULongLong()).toImage();
}

bool QuorSession::waitForCaption(const QString& caption, int ms) const {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    if (this->caption() == caption) return true;
    pause(200);
  }
  return false;
}

bool QuorSession::waitForExit(int ms) { return process_->waitForFinished(ms); }

QString QuorSession::output() const {
  // Reading drains the buffer: each call returns only what arrived since the last one, standard
  // error included.
  return process_ ? QString::fromLocal8Bit(process_->readAll()) : QString();
}

}  // namespace e2e
