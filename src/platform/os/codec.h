#pragma once
// The system's Japanese code page (Windows code page 932) and the program's text files.
#include <QByteArray>
#include <QString>
#include <optional>

namespace os {

// Encodes in code page 932; nullopt when the text holds a character the code page lacks.
std::optional<QByteArray> encodeCp932(const QString& text);
// Encodes in code page 932, writing "?" for characters the code page lacks (what the
// system does when a text must fit a fixed record).
QByteArray encodeCp932Lossy(const QString& text);
QString decodeCp932(const QByteArray& bytes);

// Whole text files of the program: code page 932 when it holds every character, else UTF-8
// with a byte-order mark, so nothing is lost.
QByteArray encodeFileText(const QString& text);
// Reads both forms: UTF-8 with a byte-order mark, else code page 932.
QString decodeFileText(const QByteArray& bytes);

// Plain text shown to the user: UTF-8 with a BOM or valid UTF-8, UTF-16 with a BOM,
// else code page 932.
QString decodePlainText(const QByteArray& bytes);

// The same for the first bytes of a longer file: a UTF-8 character cut at the end is left
// out, so the cut does not make the text read as code page 932.
QString decodePlainTextHead(QByteArray head);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(const QByteArray& bytes);

}  // namespace os
