#pragma once
// Plays the records of a metafile into a QPainter, mapped onto a target rectangle, as a
// picture object draws its metafile: the picture's frame (the placeable bounding box, or
// else the window the records set up) fills the target.
//
// The frame and the natural size:
// - placeable metafiles: the bounding box, at its units per inch (1440 when the header says
//   0), shown at 96 pixels per inch;
// - plain metafiles: the first window origin and extent the records set; their units have no
//   physical size, so they are taken as pixels (one unit a pixel, what playing them 1:1 on a
//   screen does), scaled down to kMaxPlainSide on the longer side so that a drawing in fine
//   units still previews at a usable size;
// - a plain metafile that sets no window: the area its drawing covers, in pixels.
// Sizes are limited to kMaxSide on a side and to kMaxPicturePixels in all.
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <optional>

#include "platform/gdi/budget.h"
#include "platform/gdi/wmf_reader.h"

class QPainter;

namespace gdi::wmf {

constexpr int kMaxPlainSide = 2048;
constexpr int kMaxSide = 32767;

struct Layout {
  QPoint origin;  // the frame's top-left in metafile units
  QSize extent;   // the frame's signed extent, never 0; a negative one flips the picture
  bool frameIsWindow = true;  // the initial window and viewport are the frame (else 0,0 / 1,1)
  int unitsPerInch = 96;      // metafile units per inch, for the metric mapping modes
  QSize pixelSize;            // the natural size
};

// Where the picture lies; nullopt when nothing tells its size (an empty bounding box, no
// window and nothing drawn).
std::optional<Layout> layoutOf(const Document& doc);

// Plays the records into `target` (in the painter's coordinates), those that fit into
// `maxMilliseconds` (what was drawn by then stays). The painter's state is restored
// afterwards; drawing stays inside the target and the painter's own clip.
void play(const Document& doc, const Layout& layout, QPainter& painter, const QRectF& target,
          int maxMilliseconds = kMaxPlayMilliseconds);

}  // namespace gdi::wmf
