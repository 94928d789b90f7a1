#pragma once
// Metafile pictures: the records and where they lie. A picture is played once for the size
// it is shown at and kept as an image of at most kMaxPlayedPixels, so repaints cost only
// the copy; a larger picture is played at the resolution that fits and shown enlarged.
#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "platform/gdi/budget.h"
#include "platform/gdi/picture.h"

namespace gdi {

// The picture of a metafile's bytes (placeable or plain); a null Picture when the bytes are
// not a metafile, or one whose size nothing tells.
Picture metafilePicture(const QByteArray& bytes);

// A metafile played once into an image of `size` (scaled down, keeping its proportions, to
// at most `maxPixels` pixels), transparent where it draws nothing, with the records that fit
// into `maxMilliseconds`; a null image when the bytes are not a metafile.
QImage metafileImage(const QByteArray& bytes, QSizeF size, qint64 maxPixels,
                     int maxMilliseconds = kMaxPlayMilliseconds);

}  // namespace gdi
