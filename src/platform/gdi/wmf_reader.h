#pragma once
// Reads a Windows metafile, placeable (with the 22-byte header that gives the bounding box
// and the units per inch) or plain, into its list of records. Nothing in the file is
// trusted: every record must lie inside the buffer, the header's size and object counts are
// not used to size anything, and reading stops at the end record, at the first record whose
// size is impossible, or at the end of the buffer.
#include <QByteArray>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/gdi/wmf_records.h"

namespace gdi::wmf {

struct Record {
  uint16_t function = 0;
  int offset = 0;      // of the record header in the buffer
  int paramBytes = 0;  // bytes after the 6-byte record header
};

struct Document {
  QByteArray data;
  bool placeable = false;
  QRect bounds;          // placeable: the bounding box in metafile units; may be empty
  int unitsPerInch = 0;  // placeable: metafile units per inch
  std::vector<Record> records;
  bool complete = false;  // the end record was reached

  Params params(const Record& r) const {
    return Params(reinterpret_cast<const unsigned char*>(data.constData()) + r.offset + 6,
                  r.paramBytes);
  }
};

// More records than this are dropped: at six bytes a record no real metafile comes near it.
constexpr int kMaxRecords = 4 * 1024 * 1024;

// True when the bytes start like a metafile (either header).
bool looksLikeMetafile(const QByteArray& bytes);

// The records of a metafile; nullopt when the headers are not a metafile's.
std::optional<Document> parse(const QByteArray& bytes);

}  // namespace gdi::wmf
