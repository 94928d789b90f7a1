#pragma once
// Device-independent bitmaps as the system stores them: an information header (the 40-byte
// one and its longer versions, or the old 12-byte core header), a colour table, then rows of
// pixels padded to 4 bytes, bottom-up unless the height is negative.
#include <QImage>

#include "platform/gdi/budget.h"

namespace gdi {

// Decodes 1, 4, 8, 16, 24 and 32-bit bitmaps, uncompressed or with bit-field masks (16 and
// 32 bits). A null image when the header is not understood, the colour table or the pixels
// are shorter than the header says, or the bitmap exceeds kMaxPicturePixels.
QImage decodeDib(const unsigned char* info, qsizetype infoSize, const unsigned char* bits,
                 qsizetype bitsSize);

// The same for a packed bitmap: header, colour table and pixels one after the other.
QImage decodePackedDib(const unsigned char* data, qsizetype size);

// The pixels a bitmap's header claims, read before anything is decoded; -1 when the
// header is not understood.
qint64 dibPixelCount(const unsigned char* info, qsizetype size);

}  // namespace gdi
