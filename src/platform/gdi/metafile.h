#pragma once
// Metafile pictures: the records and where they lie, played again at every paint so that the
// picture stays sharp at any size.
#include <QByteArray>

#include "platform/gdi/picture.h"

namespace gdi {

// The picture of a metafile's bytes (placeable or plain); a null Picture when the bytes are
// not a metafile, or one whose size nothing tells.
Picture metafilePicture(const QByteArray& bytes);

}  // namespace gdi
