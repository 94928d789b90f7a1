#pragma once
// What the window figures need of the X server: a display to run the programs on (the one of
// the environment, else an Xvfb of the benchmark's own), and the screen's pixels, read
// through the X protocol, to see when a picture is painted.
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

namespace bench {

class XScreen {
 public:
  // An Xvfb of its own gets `screen` (WIDTHxHEIGHTxDEPTH, empty: the tests' size) and the
  // window manager `wm` (empty: none unless QUOR_E2E_WM names one).
  explicit XScreen(const QString& screen = {}, const QString& wm = {});
  ~XScreen();
  bool ok() const { return display_ != nullptr; }
  QString name() const { return name_; }
  // The screen (or a part of it) as it is now.
  QImage grab(const QRect& area = QRect()) const;
  // Waits until at least `pixels` pixels of the screen are within `tolerance` of `colour`
  // and `alive` still holds; the milliseconds of `clock` when seen (the end of the grab that
  // saw them), or -1.
  qint64 waitForColour(QRgb colour, int pixels, const QElapsedTimer& clock, int timeoutMs,
                       const std::function<bool()>& alive, const QRect& area = QRect()) const;
  // Milliseconds one look at the screen (or an area) takes: the figures' resolution.
  double grabMs(const QRect& area = QRect()) const;

 private:
  // Pixels within `tolerance` of `colour` in an area of the screen as it is now, counted up to
  // `enough`.
  int countNear(QRgb colour, int tolerance, int enough, const QRect& area) const;
  void attachSharedImage();
  void* display_ = nullptr;  // the Xlib display, kept opaque here
  // A screen-sized image in memory shared with the server, when it offers that: a look then
  // costs the server a copy instead of sending every pixel through the connection.
  void* sharedImage_ = nullptr;
  void* sharedInfo_ = nullptr;
  bool ownServer_ = false;
  QString name_;
};

// Pixels of an image within `tolerance` of `colour` on every channel.
int pixelsNear(const QImage& image, QRgb colour, int tolerance);

// Resident memory of a process in MiB, 0 when it has gone.
double residentMiB(qint64 pid);

}  // namespace bench
