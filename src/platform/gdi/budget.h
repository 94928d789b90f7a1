#pragma once
// What showing one picture may cost, whatever its file declares: a few bytes can claim a
// picture of gigabytes or a drawing of minutes. Past a budget the picture shows nothing, or
// what was drawn within it.
#include <QtGlobal>

namespace gdi {

// The largest bitmap any picture path decodes, so that a header claiming a huge size is
// refused before memory is allocated.
constexpr qint64 kMaxPicturePixels = 256LL * 1024 * 1024;

// Bytes of the largest picture file read: the largest bitmap at 32 bits a pixel, with room
// for headers and colour tables. A larger file is refused before it is read.
constexpr qint64 kMaxPictureFileBytes = 4 * kMaxPicturePixels + (1LL << 20);

// Pixels a picture file of `fileBytes` bytes may decode to. Real files compress a picture
// a few hundred times at most (a single-colour GIF, the best case, about 2,700 pixels to the
// byte), so beyond 4,096 pixels a byte a picture is one whose header claims more than its
// data holds; any file may still give 16 million pixels.
qint64 pixelBudgetForFile(qint64 fileBytes);

// Pixels of the image a metafile is drawn into once and then shown from (64 MB); a larger
// picture is drawn at the resolution that fits and shown enlarged.
constexpr qint64 kMaxPlayedPixels = 16LL * 1024 * 1024;

// How long one play of a metafile may draw; the records after that are left out.
constexpr int kMaxPlayMilliseconds = 3000;

// Memory the pattern brushes of one play may hold; further pattern brushes paint grey.
constexpr qint64 kMaxPatternBytes = 64LL * 1024 * 1024;

}  // namespace gdi
