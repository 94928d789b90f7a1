#pragma once
// The screen object: size in twips and twips per pixel (1440 / logical DPI), and the
// application-wide mouse pointer.

namespace forms {

enum MousePointer : int {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbSizeNESW = 6,
  vbSizeNS = 7,
  vbSizeNWSE = 8,
  vbSizeWE = 9,
  vbUpArrow = 10,
  vbHourglass = 11,
  vbNoDrop = 12,
  vbSizeAll = 15,
};

class Screen {
 public:
  static double TwipsPerPixelX();
  static double TwipsPerPixelY();
  static double Width();   // twips
  static double Height();  // twips
  static int MousePointer();
  static void setMousePointer(int pointer);
};

// Twips and pixels.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

// Qt cursor shape of a mouse-pointer number.
int qtCursorShape(int pointer);

}  // namespace forms
