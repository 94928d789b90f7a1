#pragma once
// A picture from the two blocks an image plug-in hands back: the bitmap information
// (header and colour table) and the pixel rows. Every check comes before anything is made,
// and every failure is simply no picture.
#include <memory>

#include "platform/gdi/dib.h"
#include "platform/gdi/localmem.h"
#include "platform/gdi/picture.h"

namespace quor {

// The picture of two locked blocks, or no picture: the header size must be 40, 108 or 124,
// the depth 1, 4, 8, 16, 24 or 32, the coding kind plain RGB, and the header, the colour
// table and the pixel rows must be readable. The blocks stay the caller's; everything
// needed is copied.
gdi::Picture SpiToPic(const void* info, const void* bits);
// The same with the blocks' known sizes: the header, the colour table and the pixel rows
// must also lie inside them, whatever the header declares.
gdi::Picture SpiToPic(const void* info, size_t infoBytes, const void* bits, size_t bitsBytes);

// A picture that owns the bitmap; no picture for a null bitmap.
gdi::Picture BmpToPic(std::unique_ptr<gdi::DibSection> bitmap);

// What the plug-in host does with the two handles GetPicture gave: locks both, converts
// them with SpiToPic within their LocalSize, then unlocks and frees both (null or unknown handles
// included).
gdi::Picture SpiResultToPic(HLOCAL info, HLOCAL bits);

}  // namespace quor
