#pragma once
// The platform picture loader: BMP, GIF, JPEG, ICO and CUR by content.
#include <QByteArray>
#include <QString>

#include "platform/gdi/picture.h"

namespace gdi {

// "" gives no picture; a missing file raises 53; a format the loader does not read 481.
Picture LoadPicture(const QString& drivePath);
Picture loadPictureFromBytes(const QByteArray& bytes);

}  // namespace gdi
