/*
 * Scales a file's size into a pixel allowance held between a fixed floor and the largest picture.
 */
#include "platform/gdi/budget.h"

#include <algorithm>

namespace gdi {

namespace {
constexpr qint64 kPixelsPerFileByte = 4096;
constexpr qint64 kMinPixelBudget = 16LL * 1024 * 1024;
}  // namespace

qint64 pixelBudgetForFile(qint64 fileBytes) {
  // Comparing by division keeps the product from overflowing; sizes above 65,536 bytes take the
  // ceiling.
  const qint64 byContent = fileBytes > kMaxPicturePixels / kPixelsPerFileByte
                               ? kMaxPicturePixels
                               : fileBytes * kPixelsPerFileByte;
  return std::clamp(byContent, kMinPixelBudget, kMaxPicturePixels);
}

}  // namespace gdi
