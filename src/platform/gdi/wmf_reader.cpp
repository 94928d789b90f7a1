#include "platform/gdi/wmf_reader.h"

namespace gdi::wmf {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableHeaderSize = 22;
constexpr int kMetaHeaderSize = 18;
constexpr int kRecordHeaderSize = 6;

const unsigned char* bytesOf(const QByteArray& b) {
  return reinterpret_cast<const unsigned char*>(b.constData());
}

bool isPlaceable(const QByteArray& bytes) {
  return bytes.size() >= 4 && readLe32(bytesOf(bytes)) == kPlaceableKey;
}

// The 18-byte header every metafile has: memory or disk type, nine words long, version 1 or 3.
bool isMetaHeader(const QByteArray& bytes, qsizetype at) {
  if (bytes.size() < at + kMetaHeaderSize) return false;
  const unsigned char* p = bytesOf(bytes) + at;
  const uint16_t type = readLe16(p);
  const uint16_t version = readLe16(p + 4);
  return (type == 1 || type == 2) && readLe16(p + 2) == 9 &&
         (version == 0x0100 || version == 0x0300);
}

void readRecords(Document& doc, qsizetype at) {
  const unsigned char* base = bytesOf(doc.data);
  const qsizetype end = doc.data.size();
  while (at + kRecordHeaderSize <= end && doc.records.size() < size_t(kMaxRecords)) {
    const uint32_t words = readLe32(base + at);
    const uint16_t function = readLe16(base + at + 4);
    if (function == fnEof) {
      doc.complete = true;
      return;
    }
    // A record shorter than its own header, or reaching past the buffer, ends the list.
    if (words < 3 || qsizetype(words) > (end - at) / 2) return;
    doc.records.push_back(Record{function, int(at), int(words) * 2 - kRecordHeaderSize});
    at += qsizetype(words) * 2;
  }
}

}  // namespace

bool looksLikeMetafile(const QByteArray& bytes) {
  return isPlaceable(bytes) || isMetaHeader(bytes, 0);
}

std::optional<Document> parse(const QByteArray& bytes) {
  // Offsets are kept in int; larger buffers are not metafiles a picture box shows.
  if (bytes.size() > qsizetype(INT32_MAX) / 2) return std::nullopt;
  Document doc;
  qsizetype at = 0;
  if (isPlaceable(bytes)) {
    if (bytes.size() < kPlaceableHeaderSize) return std::nullopt;
    const unsigned char* p = bytesOf(bytes);
    doc.placeable = true;
    const int left = readLeS16(p + 6), top = readLeS16(p + 8);
    doc.bounds = QRect(left, top, readLeS16(p + 10) - left, readLeS16(p + 12) - top);
    doc.unitsPerInch = readLe16(p + 14);
    at = kPlaceableHeaderSize;
  }
  if (!isMetaHeader(bytes, at)) return std::nullopt;
  doc.data = bytes;
  readRecords(doc, at + kMetaHeaderSize);
  return doc;
}

}  // namespace gdi::wmf
