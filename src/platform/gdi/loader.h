#pragma once
// The platform's picture loader: BMP, GIF (its first frame), JPEG, icons and cursors through
// Qt's readers, and metafiles through our player. The format is told by the content, never by
// the file name; anything else (PNG, TIFF, ...) is left to the plug-ins.
#include <QByteArray>
#include <QString>

#include "platform/gdi/picture.h"

namespace gdi {

enum class PictureFormat { Unknown, Bmp, Gif, Jpeg, Ico, Cur, Wmf };

PictureFormat sniffPictureFormat(const QByteArray& bytes);

// Reads a picture file. An empty path gives no picture. Throws lang::Error 481 (invalid
// picture) for content the loader does not read or cannot decode, 7 (out of memory) for a
// file larger than any picture it decodes, and the file errors of os::readWholeFile (53 file
// not found, 76 path not found, ...).
Picture LoadPicture(const QString& drivePath);

// The same for a file named by its host path: the program's own pictures, which no drive
// need hold. Throws 53 when it is not a readable regular file, and 481.
Picture loadHostPicture(const QString& hostPath);

// The same from the bytes of a file. Throws lang::Error 481.
Picture loadPictureFromBytes(const QByteArray& bytes);

}  // namespace gdi
