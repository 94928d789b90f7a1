#pragma once
// What every fuzz target needs before its first input: Qt's offscreen platform (images, fonts
// and documents need a GUI application object) and drives of its own in a temporary folder,
// so nothing a target writes lands outside it.
#include <QByteArray>

namespace fuzzing {

// Makes the application object and the drives once; later calls do nothing.
void prepare();

// The input as bytes, without copying.
inline QByteArray bytesOf(const uint8_t* data, size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzzing
