/*
 * Runs the program under test as a child process on a virtual X display, sends it input through
 * xdotool and reads back what it shows. startXServer puts DISPLAY into the environment, which the
 * window manager, the tools and the program then inherit, so it comes before the rest. A session
 * launches the program, finds its main window and keeps that window's id for later clicks, keys
 * and pictures. Texts come from a snapshot file the probe rewrites, and its rising count lets sync
 * wait until input has been handled. Waiting is mostly polling through waitUntil.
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
#include <algorithm>

namespace e2e {

namespace {
QProcess* xserver = nullptr;
QProcess* windowManager = nullptr;
// The session launched last, not owned. It lets syncProgram wait for the program without being
// handed a session; the destructor clears it so it never dangles.
const QuorSession* lastSession = nullptr;

void pause(int ms) { QThread::msleep(ms); }

// A window manager following the EWMH standard sets this property on the root window, and xprop
// prints "window id" only once it is there.
bool windowManagerRuns() {
  QProcess p;
  p.start(QStringLiteral("xprop"),
          {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  p.waitForFinished(10000);
  return p.readAllStandardOutput().contains("window id");
}

bool startWindowManager(const QString& name) {
  // Whatever it keeps of its own goes to a folder of the run's, not the user's.
  static QTemporaryDir own;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    env.insert(QString::fromLatin1(folder), own.path());
  windowManager = new QProcess;
  windowManager->setProcessEnvironment(env);
  windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  windowManager->start(name, {});
  // A started process does not manage windows yet, so success also needs the manager to have
  // announced itself on the root window.
  return windowManager->waitForStarted(5000) && waitUntil(windowManagerRuns);
}
}  // namespace

// Tests the condition at once, then after pauses of 100 ms, and a last time after the deadline, so
// it runs at least once even with ms = 0. The condition may run many times, and a slow one
// stretches the wait beyond ms.
bool waitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    if (done()) return true;
    pause(100);
  }
  return done();
}

bool startXServer(const QString& screen, const QString& wm) {
  // Xvfb takes a free display itself and names it once it listens: no race with another
  // server starting at the same moment.
  xserver = new QProcess;
  xserver->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xserver->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-ardelay"),
                  QString::number(kRepeatDelay), QStringLiteral("-screen"), QStringLiteral("0"),
                  screen.isEmpty() ? QStringLiteral("1280x1024x24") : screen,
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!xserver->waitForStarted(5000)) return false;
  QByteArray display;
  waitUntil([&] {
    xserver->waitForReadyRead(100);
    display += xserver->readAllStandardOutput();
    // The number may arrive in pieces; only the newline shows it is complete. A server that has
    // ended stops the wait early.
    return display.contains('\n') || xserver->state() == QProcess::NotRunning;
  });
  display = display.trimmed();
  if (display.isEmpty()) return false;
  // Set in this process's own environment and before the window manager starts, because child
  // processes copy the environment as it is at their start.
  qputenv("DISPLAY", ":" + display);
  const QString manager = wm.isEmpty() ? qEnvironmentVariable("QUOR_E2E_WM") : wm;
  return manager.isEmpty() || startWindowManager(manager);
}

bool underWindowManager() { return windowManager != nullptr; }

void stopXServer() {
  // The window manager goes first, as it is a client of the server. Resetting each pointer to null
  // makes a second call harmless and underWindowManager answer false again.
  for (QProcess** p : {&windowManager, &xserver}) {
    if (!*p) continue;
    (*p)->terminate();
    (*p)->waitForFinished(3000);
    delete *p;
    *p = nullptr;
  }
}

// Creates missing parent folders and replaces the contents of an existing file.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

// The marker text keeps a file that cannot be opened apart from an empty one in comparisons.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeProgramFolder(const QString& home, const QByteArray& settings) {
  writeFile(home + "/pd1/ti.tex", readFile(QStringLiteral(QUOR_ASSETS "/pd1/ti.tex")));
  writeFile(home + "/imvsys.ini", settings);
}

// Centre of the lowest band of rows in which more than a third of the area's width has exactly
// this colour, or -1 if there is none. A band on rows 40 to 55 gives (40 + 55) / 2 = 47.
int highlightedRowCentre(const QImage& shot, const QRect& area, QRgb colour) {
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
    int hits = 0;
    for (int x = area.left(); x <= area.right() && x < shot.width(); ++x)
      if (shot.pixel(x, y) == colour) ++hits;
    if (hits > area.width() / 3) {
      if (last != y - 1) first = y;  // a new band begins
      last = y;
    }
  }
  return first < 0 ? -1 : (first + last) / 2;
}

// Takes each unbroken run of pixel rows with a dark pixel in columns 30 to 139 as one line of
// text. Dark rows 80 to 89 are closed by the light row 90 and give (80 + 89) / 2 = 84. A run still
// open at the bottom limit is left out, since its end is not known.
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
  p.waitForFinished(10000);
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

namespace {

QString outputOf(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(5000);
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

}  // namespace

QRect insideGeometry(const QString& window) {
  QRect inside;
  for (const QString& line :
       outputOf(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).split(u'\n')) {
    const QString t = line.trimmed();
    // Lines without a number after the colon give 0, which is not used, as only the four labels
    // below are taken.
    const int value = t.section(u':', 1).toInt();
    if (t.startsWith(u"Absolute upper-left X:")) inside.moveLeft(value);
    if (t.startsWith(u"Absolute upper-left Y:")) inside.moveTop(value);
    if (t.startsWith(u"Width:")) inside.setWidth(value);
    if (t.startsWith(u"Height:")) inside.setHeight(value);
  }
  return inside;
}

QRect frameGeometry(const QString& window) {
  const QRect inside = insideGeometry(window);
  // left, right, top, bottom; none without a window manager
  const QStringList extents =
      outputOf(QStringLiteral("xprop"),
               {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
          .section(u'=', 1)
          .split(u',');
  // Without the property xprop prints no "=", so the split leaves a single empty part and the
  // inside geometry is returned unchanged.
  if (extents.size() != 4) return inside;
  // Left and top are negated to move those edges outwards: extents 1, 1, 20, 4 around an inside
  // starting at (100, 100) give a frame starting at (99, 80).
  return inside.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(),
                         extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
}

// The caption is a pattern for xdotool, so "^Quor$" matches exactly while plain text matches
// anywhere in a title. If several windows match, the last one listed is returned; on timeout the
// result is empty.
QString waitForWindow(const QString& caption, int ms) {
  QString found;
  waitUntil(
      [&] {
        found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), caption});
        return !found.isEmpty();
      },
      ms);
  return found.isEmpty() ? QString() : found.split(u'\n').last();
}

int previewTextPixels(const QImage& shot, int right) {
  int n = 0;
  for (int y = 140; y < 156 && y < shot.height(); ++y)
    for (int x = 4; x < right && x < shot.width(); ++x) n += qGray(shot.pixel(x, y)) < 100;
  return n;
}

// Each channel must differ by less than the tolerance, so 1 means an exact match and 0 matches
// nothing.
int pixelsOf(const QImage& shot, QRgb colour, int tolerance) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qAbs(qRed(p) - qRed(colour)) < tolerance &&
          qAbs(qGreen(p) - qGreen(colour)) < tolerance &&
          qAbs(qBlue(p) - qBlue(colour)) < tolerance)
        ++n;
    }
  return n;
}

bool waitForPixels(const QuorSession& quor, QRgb colour, int ms) {
  return waitUntil([&] { return pixelsOf(quor.screenshot(), colour) > 4000; }, ms);
}

void syncProgram(int ms) {
  if (lastSession) lastSession->sync(ms);
}

QuorSession::QuorSession(const QTemporaryDir& root) : root_(root) {}

QuorSession::~QuorSession() {
  kill();
  if (lastSession == this) lastSession = nullptr;
}

bool QuorSession::start(const QString& drives, const QStringList& args) {
  if (!launch(drives, args) || waitForMainWindow(30000, 200) < 0) return false;
  return settle();
}

// Returns true after two steady answers in a row; a changed window or an empty caption starts the
// count again, for at most 50 rounds.
bool QuorSession::settle() {
  // The window found first may still be replaced while the program starts (a busy machine
  // shows this): wait until the same window answers twice in a row.
  int steady = 0;
  for (int i = 0; i < 50 && steady < 2; ++i) {
    pause(250);
    const QString before = window_;
    if (waitForMainWindow(30000, 100) < 0) return false;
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
  env.insert(QStringLiteral("QUOR_DRIVES"), drives);
  env.insert(QStringLiteral("QUOR_HOME"), root_.path() + QStringLiteral("/home"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
#ifdef QUOR_PROBE
  env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUOR_PROBE));
  env.insert(QStringLiteral("QUOR_PROBE_FILE"), probeFile());
  // A snapshot left by an earlier launch would otherwise be read as this run's texts and count.
  QFile::remove(probeFile());
#endif
  process_->setProcessEnvironment(env);
  lastSession = this;
  process_->setProcessChannelMode(QProcess::MergedChannels);
  // Taken before the start, so times since launch include creating the process.
  launchedAt_ = nowMs();
  process_->start(QStringLiteral(QUOR_BINARY), args);
  return process_->waitForStarted(10000);
}

// The timeout counts from the launch, not from this call: with 30000, a call made 29 seconds after
// the launch has one second left. Returns the milliseconds since launch, or -1, and stores the
// window found in window_.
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

QPoint QuorSession::origin() const { return insideGeometry(window_).topLeft(); }

void QuorSession::click(int x, int y) const {
  xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(x),
           QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
  sync();
}

void QuorSession::key(const QString& keys) const {
  // The keys are sent without naming a window and go to whichever has the focus, so the focus must
  // have arrived first.
  xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
  xdotool({QStringLiteral("key"), keys});
  sync();
}

QImage QuorSession::screenshot() const { return grabWindow(window_); }

// Needs a QGuiApplication in the test process, on the same display as the program. The id is read
// as decimal, the form xdotool prints.
QImage QuorSession::grabWindow(const QString& windowId) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(windowId.toULongLong()).toImage();
}

bool QuorSession::waitForCaption(const QString& caption, int ms) const {
  return waitUntil([&] { return this->caption() == caption; }, ms);
}

bool QuorSession::waitForExit(int ms) {
  // The state is checked first because waitForFinished returns false for a process that has
  // already ended.
  return process_->state() == QProcess::NotRunning || process_->waitForFinished(ms);
}

// Reading empties the buffer: a second call returns only what the program has written since.
QString QuorSession::output() const {
  return process_ ? QString::fromLocal8Bit(process_->readAll()) : QString();
}

// The probe replaces the file as a whole through QSaveFile, so a read gets one complete snapshot.
// Before the first one the list is empty.
QStringList QuorSession::texts() const {
  QFile f(probeFile());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

namespace {
// The text of a line of texts(), past its kind.
QString textPart(const QString& line) {
  // Focus lines are left out because their second field is a class name, not a shown text.
  // "property", a tab and "startupRefreshed=true" gives "startupRefreshed=true".
  return line.startsWith(QStringLiteral("focus\t")) ? QString() : line.section(u'\t', 1);
}
}  // namespace

bool QuorSession::waitForText(const QString& text, int ms) const {
  return waitUntil(
      [&] {
        const QStringList lines = texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& line) { return textPart(line) == text; });
      },
      ms);
}

QString QuorSession::waitForTextStarting(const QString& start, int ms) const {
  QString found;
  waitUntil(
      [&] {
        for (const QString& line : texts())
          if (textPart(line).startsWith(start)) found = textPart(line);
        return !found.isEmpty();
      },
      ms);
  return found;
}

quint64 QuorSession::tick() const {
  const QStringList lines = texts();
  // The count is on the first line of the snapshot; 0 stands for no snapshot yet.
  return lines.isEmpty() ? 0 : lines.first().section(u'\t', 1).toULongLong();
}

bool QuorSession::sync(int ms) const {
#ifdef QUOR_PROBE
  if (!process_ || process_->state() != QProcess::Running) return true;
  // Two turns of the program's loop after now: the input already sent has been taken in. A
  // program that ends meanwhile has handled it too.
  const quint64 now = tick();
  // One more turn would not be enough, as that snapshot may already be under way when the count is
  // read. If 7 is read, the wait lasts until 9.
  return waitUntil([&] { return tick() >= now + 2 || process_->waitForFinished(0); }, ms);
#else
  (void)ms;
  return true;  // a program started without the probe cannot tell
#endif
}

bool QuorSession::waitForStartup(int ms) const {
  // The probe writes a window's dynamic properties as name=value lines, so this waits for the
  // program to set startupRefreshed on a shown window.
  return waitForText(QStringLiteral("startupRefreshed=true"), ms);
}

}  // namespace e2e
