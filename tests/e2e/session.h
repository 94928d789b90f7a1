#pragma once
// An X server of the test's own (Xvfb) with the real quor running on it, and the input
// and inspection tools that drive it (xdotool).
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace e2e {

// How long a wait for the program gives it: generous, for a busy machine.
constexpr int kPatience = 20000;

// Asks `done` every 100 ms until it answers true, for up to `ms`; whether it did. Every wait
// of these tests for a step to be done goes through here.
bool waitUntil(const std::function<bool()>& done, int ms = kPatience);

// Starts Xvfb on a display it chooses itself and points DISPLAY at it; with QUOR_E2E_WM set
// (to "openbox") that window manager runs on it too. A key held down repeats after
// kRepeatDelay ms. Call before QApplication. `screen` is Xvfb's screen (WIDTHxHEIGHTxDEPTH,
// empty: 1280x1024x24);
// `wm`, when given, is the window manager run whatever QUOR_E2E_WM says.
constexpr int kRepeatDelay = 1500;
bool startXServer(const QString& screen = {}, const QString& wm = {});
void stopXServer();
// Whether a window manager runs on the test's screen.
bool underWindowManager();

class QuorSession {
 public:
  explicit QuorSession(const QTemporaryDir& root);
  ~QuorSession();
  // Starts quor with the drives and program folder of the test; waits for its window.
  bool start(const QString& drives, const QStringList& args = {});
  // Waits until the main window found stays the same window.
  bool settle();
  // Starts quor without waiting.
  bool launch(const QString& drives, const QStringList& args = {});
  // Waits until the main window is shown, looking every `pollMs`; the milliseconds since the
  // launch, or -1 when it did not show within `timeoutMs`.
  qint64 waitForMainWindow(int timeoutMs, int pollMs);
  // Ends the program without its closing steps.
  void kill();
  QString windowId() const { return window_; }
  qint64 processId() const;
  // Milliseconds since the launch.
  qint64 sinceLaunch() const;
  QString caption() const;
  // Window position on the screen, in pixels.
  QPoint origin() const;
  void click(int x, int y) const;  // relative to the window
  void key(const QString& keys) const;
  QImage screenshot() const;
  // A picture of any window on the test's screen.
  static QImage grabWindow(const QString& windowId);
  bool waitForCaption(const QString& caption, int ms = 10000) const;
  bool waitForExit(int ms);
  QString output() const;

  // What the program's shown windows say, one line each: "window<TAB>caption", then
  // "label<TAB>text", "edit<TAB>text", "combo<TAB>text", "button<TAB>text" and
  // "property<TAB>name=value" of that window's shown parts, "popup<TAB>class" for an open popup
  // (a menu, a list), last "focus<TAB>class<TAB>text"
  // (line breaks in texts written as \r and \n). Read from the program a moment ago.
  QStringList texts() const;
  // Whether some shown label, box or caption reads exactly `text`, within `ms`.
  bool waitForText(const QString& text, int ms = kPatience) const;
  // Whether some shown label, box or caption begins with `start`, within `ms`; the first
  // such text.
  QString waitForTextStarting(const QString& start, int ms = kPatience) const;
  // Waits until the program's event loop has come round after the input sent so far (it has
  // handled it); false when it did not within `ms`.
  bool sync(int ms = kPatience) const;
  // Waits for the start-up timer's refresh of the folder, after which input goes to a window
  // that stays as it is.
  bool waitForStartup(int ms = kPatience) const;

 private:
  quint64 tick() const;
  QString probeFile() const { return probe_.path() + QStringLiteral("/texts"); }
  const QTemporaryDir& root_;
  QTemporaryDir probe_;  // beside the test's folders, which tests compare whole
  std::unique_ptr<QProcess> process_;
  QString window_;
  qint64 launchedAt_ = 0;
};

// Writes a file of a prepared program folder or drive, making its folders.
void writeFile(const QString& path, const QByteArray& bytes);
// The bytes of a file; "<missing>" when it cannot be read.
QByteArray readFile(const QString& path);
// A program folder `home` as an earlier run left it: the program's own files and the
// settings file holding `settings`.
void writeProgramFolder(const QString& home, const QByteArray& settings);

// The id of a shown window whose caption matches the pattern, waiting up to `ms`; empty when
// none came.
QString waitForWindow(const QString& caption, int ms = 8000);

// A window's rectangle on the screen with the window manager's frame around it (the window's
// own without a manager), as the X server has it: xdotool's geometry counts the inside's
// offset in its frame twice.
QRect frameGeometry(const QString& window);
// The same without the frame: where the window's inside lies on the screen.
QRect insideGeometry(const QString& window);

// Rows of a screenshot's area drawn in `colour` (a list's selection bar): the vertical centre of
// the lowest band, -1 when there is none.
int highlightedRowCentre(const QImage& shot, const QRect& area, QRgb colour);

// The text rows of the main window's tree, top to bottom (their vertical centres in a picture
// of the window): bands of dark pixels in the tree's column.
std::vector<int> treeRowCentres(const QImage& window);

// Pixels of a screenshot within `tolerance` of the colour in every channel (1: exactly it; a
// JPEG needs more, as it does not keep colours exactly).
int pixelsOf(const QImage& shot, QRgb colour, int tolerance = 1);
// Dark pixels of the main window's text preview on its first line, from its left edge to
// `right`.
int previewTextPixels(const QImage& shot, int right = 200);
// True once the session's screenshot holds more than 4,000 pixels of the colour, within `ms`.
bool waitForPixels(const QuorSession& quor, QRgb colour, int ms);

// Runs xdotool with arguments; returns its standard output, trimmed.
QString xdotool(const QStringList& args);

// Waits until the program last started has handled the input sent so far (see
// QuorSession::sync); at once when none runs.
void syncProgram(int ms = kPatience);

}  // namespace e2e
