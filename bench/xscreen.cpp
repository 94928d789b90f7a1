/*
 * Connects to an X server and copies or counts its pixels, so a benchmark can time when a colour
 * appears. The constructor starts a server only when DISPLAY is empty, and the destructor then
 * stops it. Large areas are read through one screen-sized shared-memory image that each look
 * overwrites; small areas, or a server without that image, go through XGetImage. Waiting and
 * timing a look share one counting method, so the measured cost is that of a real look.
 */
#include "xscreen.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QFile>
#include <QThread>
#include <cstring>

#include "e2e/session.h"

// Xlib's macros (Status, Bool, ...) clash with Qt's names: it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace bench {

namespace {
Display* dpy(void* d) { return static_cast<Display*>(d); }

// A small area is read on its own: a copy of the whole screen costs more than its pixels.
bool smallArea(const QRect& area, int screenPixels) {
  // On a 1920x1080 screen (2,073,600 pixels), 300x300 is small since 90,000 * 16 is 1,440,000;
  // 360x360 gives exactly 2,073,600 and is not.
  return !area.isNull() && qint64(area.width()) * area.height() * 16 < screenPixels;
}

bool near(QRgb p, QRgb colour, int tolerance) {
  return std::abs(qRed(p) - qRed(colour)) <= tolerance &&
         std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
         std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
}
}  // namespace

XScreen::XScreen(const QString& screen, const QString& wm) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    if (!e2e::startXServer(screen, wm)) return;
    ownServer_ = true;
  }
  name_ = qEnvironmentVariable("DISPLAY");
  // A null name makes Xlib read DISPLAY, so this must follow the server's start. A failed open
  // leaves display_ null, which ok() reports.
  display_ = XOpenDisplay(nullptr);
  if (display_) attachSharedImage();
}

void XScreen::attachSharedImage() {
  Display* d = dpy(display_);
  if (!XShmQueryExtension(d)) return;
  const int screen = DefaultScreen(d);
  auto* info = new XShmSegmentInfo{};
  XImage* image = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap,
                                  nullptr, info, DisplayWidth(d, screen), DisplayHeight(d, screen));
  // countNear() and grab() take each shared pixel as 4 bytes; with any other layout sharedImage_
  // stays null and looks use XGetImage.
  if (image && image->bits_per_pixel == 32) {
    info->shmid =
        shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    if (info->shmid >= 0) {
      info->shmaddr = image->data = static_cast<char*>(shmat(info->shmid, nullptr, 0));
      info->readOnly = False;
      const bool attached = info->shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(d, info);
      // XShmAttach only queues a request; the round trip lets the server attach before the id is
      // removed.
      XSync(d, False);
      shmctl(info->shmid, IPC_RMID, nullptr);  // gone once both sides detach
      if (attached) {
        sharedImage_ = image;
        sharedInfo_ = info;
        return;
      }
      if (info->shmaddr != reinterpret_cast<char*>(-1)) shmdt(info->shmaddr);
    }
  }
  if (image) {
    // The pixels belong to the segment, not the heap, so the image must not keep a pointer to
    // them.
    image->data = nullptr;
    XDestroyImage(image);
  }
  delete info;
}

XScreen::~XScreen() {
  if (sharedImage_) {
    auto* info = static_cast<XShmSegmentInfo*>(sharedInfo_);
    XShmDetach(dpy(display_), info);
    shmdt(info->shmaddr);
    auto* image = static_cast<XImage*>(sharedImage_);
    image->data = nullptr;
    XDestroyImage(image);
    delete info;
  }
  if (display_) XCloseDisplay(dpy(display_));
  if (ownServer_) {
    e2e::stopXServer();
    // Otherwise the next XScreen would find DISPLAY set and try the stopped server instead of
    // starting one.
    qunsetenv("DISPLAY");
  }
}

QImage XScreen::grab(const QRect& area) const {
  if (!display_) return {};
  Display* d = dpy(display_);
  const Window root = DefaultRootWindow(d);
  const int screen = DefaultScreen(d);
  QRect r = area.isNull() ? QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)) : area;
  // Asking XGetImage for pixels outside the root window is a protocol error, which by default ends
  // the process.
  r &= QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen));
  if (r.isEmpty()) return {};
  if (sharedImage_ && !smallArea(r, DisplayWidth(d, screen) * DisplayHeight(d, screen))) {
    auto* shared = static_cast<XImage*>(sharedImage_);
    if (!XShmGetImage(d, root, shared, 0, 0, AllPlanes)) return {};
    QImage out(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
      std::memcpy(out.scanLine(y), shared->data + (r.y() + y) * shared->bytes_per_line + r.x() * 4,
                  r.width() * 4);
    return out;
  }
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
    const int count = countNear(colour, 10, pixels, area);
    // Taken after the look, so the result may pass timeoutMs: with a limit of 1000, a successful
    // look from 998 to 1004 returns 1004.
    const qint64 seen = clock.elapsed();
    if (count >= pixels) return seen;
    QThread::msleep(1);
  }
  return -1;
}

// Stops only between rows: with enough at 100 and 60 matches per row, it returns 120 after two
// rows. The small-area path ignores enough and counts everything. A failed read gives 0, like a
// screen without the colour.
int XScreen::countNear(QRgb colour, int tolerance, int enough, const QRect& area) const {
  Display* d = dpy(display_);
  auto* shared = static_cast<XImage*>(sharedImage_);
  if (!shared || smallArea(area, shared->width * shared->height))
    return pixelsNear(grab(area), colour, tolerance);
  if (!XShmGetImage(d, DefaultRootWindow(d), shared, 0, 0, AllPlanes)) return 0;
  const QRect r = (area.isNull() ? QRect(0, 0, shared->width, shared->height) : area) &
                  QRect(0, 0, shared->width, shared->height);
  int count = 0;
  for (int y = r.top(); y <= r.bottom() && count < enough; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shared->data + y * shared->bytes_per_line);
    for (int x = r.left(); x <= r.right(); ++x) count += near(line[x], colour, tolerance);
  }
  return count;
}

double XScreen::grabMs(const QRect& area) const {
  QElapsedTimer clock;
  clock.start();
  // No screen holds 1 << 30 matches, so the early stop never shortens a look.
  for (int i = 0; i < 10; ++i) countNear(0, 0, 1 << 30, area);
  return clock.elapsed() / 10.0;
}

// Rows are read as QRgb, so the image must have 32 bits per pixel, as grab() makes it; a null
// image gives 0.
int pixelsNear(const QImage& image, QRgb colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      count += near(line[x], colour, tolerance);
    }
  }
  return count;
}

double residentMiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // A line "VmRSS: 20480 kB" gives 20480 / 1024 = 20.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
  return 0;
}

}  // namespace bench
