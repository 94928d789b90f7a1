#pragma once
// What every fuzz target needs before its first input: Qt's offscreen platform (images, fonts,
// documents and windows need an application object) and drives of its own in a temporary folder,
// so nothing a target writes lands outside it.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace fuzzing {

// Makes the application object and the drives once; later calls do nothing. The drives'
// folder is removed when the process exits.
void prepare();

// Ends the run with a fault, saying which property failed.
[[noreturn]] void fail(const char* what);

// Lays the document out as the rich text box does: wrapped to the box's width, and unwrapped.
void layOut(QTextDocument& doc);

// Empties a folder of the drives (a drive path), so each input starts from the same state.
void resetFolder(const QString& drivePath);

// The input as bytes, without copying.
inline QByteArray bytesOf(const uint8_t* data, size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzzing
