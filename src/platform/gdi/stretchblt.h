#pragma once
// StretchBlt: copies a rectangle of a source device onto a rectangle of a destination,
// stretched or shrunk to fit, as a plain copy of the source pixels (no smoothing, the
// platform's default stretching mode). Negative extents mirror, as they do on the platform.
#include <QPainter>
#include <cstdint>
#include <functional>

namespace gdi {

constexpr uint32_t SRCCOPY = 0x00CC0020;

// A source device: draws itself in its own pixel coordinates. Drawing it through the
// stretching transform samples it directly, so a large source costs only the pixels shown.
using DrawSource = std::function<void(QPainter&)>;

// Returns false for a raster operation other than SRCCOPY (nothing is drawn). Empty
// rectangles draw nothing and succeed.
bool StretchBlt(QPainter& dest, int x, int y, int width, int height, const DrawSource& source,
                int srcX, int srcY, int srcWidth, int srcHeight, uint32_t rop);

}  // namespace gdi
