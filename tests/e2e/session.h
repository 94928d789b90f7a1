#pragma once
// An X server of the test's own (Xvfb) with the real quor running on it, and the input
// and inspection tools that drive it (xdotool).
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace e2e {

// Starts Xvfb on a free display and points DISPLAY at it; call before QApplication.
bool startXServer();
void stopXServer();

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

 private:
  const QTemporaryDir& root_;
  std::unique_ptr<QProcess> process_;
  QString window_;
  qint64 launchedAt_ = 0;
};

// Writes a file of a prepared program folder or drive, making its folders.
void writeFile(const QString& path, const QByteArray& bytes);
// The bytes of a file; "<missing>" when it cannot be read.
QByteArray readFile(const QString& path);

// The id of a shown window whose caption matches the pattern, waiting up to `ms`; empty when
// none came.
QString waitForWindow(const QString& caption, int ms = 8000);

// Rows of a screenshot's area drawn in `colour` (a list's selection bar): the vertical centre of
// the lowest band, -1 when there is none.
int highlightedRowCentre(const QImage& shot, const QRect& area, QRgb colour);

// The text rows of the main window's tree, top to bottom (their vertical centres in a picture
// of the window): bands of dark pixels in the tree's column.
std::vector<int> treeRowCentres(const QImage& window);

// Pixels of a screenshot within `tolerance` of the colour in every channel (1: exactly it; a
// JPEG needs more, as it does not keep colours exactly).
int pixelsOf(const QImage& shot, QRgb colour, int tolerance = 1);
// True once the session's screenshot holds more than 4,000 pixels of the colour, within `ms`.
bool waitForPixels(const QuorSession& quor, QRgb colour, int ms);

// Runs xdotool with arguments; returns its standard output, trimmed.
QString xdotool(const QStringList& args);

}  // namespace e2e
