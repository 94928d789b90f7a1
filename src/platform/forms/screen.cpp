/*
 * Converts between twips and pixels from the primary screen's logical DPI and keeps the
 * application-wide mouse pointer. The DPI is read anew at each call, so a conversion follows the
 * current screen setting.
 */
#include "platform/forms/screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace forms {

namespace {

// Without a screen, or with a DPI that is not positive, 96 is used, which gives 1440 / 96 = 15
// twips per pixel and keeps the divisions valid. The horizontal DPI serves both axes.
double logicalDpi() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

int& appPointer() {
  static int pointer = vbDefault;
  return pointer;
}

}  // namespace

double Screen::TwipsPerPixelX() { return 1440.0 / logicalDpi(); }
double Screen::TwipsPerPixelY() { return 1440.0 / logicalDpi(); }

double Screen::Width() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return (s ? s->geometry().width() : 1024) * TwipsPerPixelX();
}

double Screen::Height() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return (s ? s->geometry().height() : 768) * TwipsPerPixelY();
}

int Screen::MousePointer() { return appPointer(); }

void Screen::setMousePointer(int pointer) {
  // Qt stacks override cursors, so the previous one is taken off before another is set. At most
  // one from here is on the stack, and vbDefault leaves none.
  if (appPointer() != vbDefault) QApplication::restoreOverrideCursor();
  appPointer() = pointer;
  if (pointer != vbDefault)
    QApplication::setOverrideCursor(QCursor(static_cast<Qt::CursorShape>(qtCursorShape(pointer))));
}

// Rounds to the nearest pixel: at 15 twips per pixel, 22 twips give 1 and 23 give 2.
int twipsToPixelsX(double twips) {
  return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
  return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelY()));
}
double pixelsToTwipsX(int pixels) { return pixels * Screen::TwipsPerPixelX(); }
double pixelsToTwipsY(int pixels) { return pixels * Screen::TwipsPerPixelY(); }

// Numbers without a case of their own, vbDefault and vbArrow included, give the plain arrow.
int qtCursorShape(int pointer) {
  switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace forms
