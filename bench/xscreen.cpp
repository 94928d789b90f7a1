/*
 * Reads the X screen's pixels so that a benchmark can tell when a colour has appeared. The
 * constructor settles on a display and opens a connection, which grab uses to copy the root window
 * into a QImage; waitForColour repeats grab and pixelsNear until enough pixels match. With no
 * connection grab gives a null image, which counts as zero matching pixels.
 */
#include "xscreen.h"

#include <QFile>
#include <QThread>
#include <cstring>

#include "e2e/session.h"

// Xlib's macros (Status, Bool, ...) clash with Qt's names: it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {

namespace {
Display* dpy(void* d) { return static_cast<Display*>(d); }
}  // namespace

XScreen::XScreen() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    if (!e2e::startXServer()) return;
    // Set only when the server was started here, so the destructor leaves a display taken from the
    // environment running.
    ownServer_ = true;
  }
  name_ = qEnvironmentVariable("DISPLAY");
  display_ = XOpenDisplay(nullptr);
}

XScreen::~XScreen() {
  // The connection goes first, since Xlib by default ends the process when its server disappears.
  // Clearing DISPLAY afterwards lets a later XScreen start a server again.
  if (display_) XCloseDisplay(dpy(display_));
  if (ownServer_) {
    e2e::stopXServer();
    qunsetenv("DISPLAY");
  }
}

QImage XScreen::grab(const QRect& area) const {
  if (!display_) return {};
  Display* d = dpy(display_);
  const Window root = DefaultRootWindow(d);
  const int screen = DefaultScreen(d);
  QRect r = area.isNull() ? QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)) : area;
  // XGetImage raises an X error for an area beyond the screen, so it is clipped: 800 x 800 at
  // (1000, 700) on a 1280 x 800 screen becomes 280 x 100.
  r &= QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen));
  if (r.isEmpty()) return {};
  XImage* image = XGetImage(d, root, r.x(), r.y(), r.width(), r.height(), AllPlanes, ZPixmap);
  if (!image) return {};
  QImage out(r.size(), QImage::Format_RGB32);
  if (image->bits_per_pixel == 32) {
    for (int y = 0; y < r.height(); ++y)
      std::memcpy(out.scanLine(y), image->data + y * image->bytes_per_line, r.width() * 4);
  } else {
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        out.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
  }
  XDestroyImage(image);
  return out;
}

qint64 XScreen::waitForColour(QRgb colour, int pixels, const QElapsedTimer& clock, int timeoutMs,
                              const std::function<bool()>& alive, const QRect& area) const {
  while (clock.elapsed() < timeoutMs && alive()) {
    const QImage shot = grab(area);
    // Read before the pixels are counted, so the counting does not add to the figure.
    const qint64 seen = clock.elapsed();
    if (pixelsNear(shot, colour, 10) >= pixels) return seen;
    QThread::msleep(1);
  }
  return -1;
}

double XScreen::grabMs(const QRect& area) const {
  QElapsedTimer clock;
  clock.start();
  // The count is discarded; it runs so that a look costs what it does in waitForColour, apart from
  // the pause.
  for (int i = 0; i < 10; ++i) pixelsNear(grab(area), 0, 0);
  return clock.elapsed() / 10.0;
}

int pixelsNear(const QImage& image, QRgb colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
          std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
          std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
        ++count;
    }
  }
  return count;
}

double residentMiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
  return 0;
}

}  // namespace bench
