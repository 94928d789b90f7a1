#pragma once
// Whole-file reading and writing through drive paths.
#include <QByteArray>
#include <QString>

namespace os {

// Reads a whole regular file. Throws lang::Error (53, 76, 70, 75); anything that is not a
// regular file (a device, a FIFO, a socket) is 75, without waiting on it.
QByteArray readWholeFile(const QString& drivePath);

// Replaces a file by the given bytes: written to a temporary file in the same folder and
// renamed over the old one, so a failed write leaves the old file as it was. Throws
// lang::Error (70 permission denied, 75 access error, 76 path not found) on failure.
void writeFileAtomic(const QString& drivePath, const QByteArray& bytes);

// The same for a host path.
void writeHostFileAtomic(const QString& hostPath, const QByteArray& bytes);

}  // namespace os
