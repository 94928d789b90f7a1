/*
 * Builds a complete AVI file in memory by nesting length-prefixed chunks. One JPEG is encoded once
 * and repeated for every frame, so the frames differ only in their position. The headers are put
 * together first, then the frame data and its index grow side by side, and the outer RIFF chunk
 * wraps them all.
 */
#pragma once
// A short silent video as an AVI file's bytes: Motion-JPEG frames of one colour each, which
// the toolkit's media backends decode with their stock plug-ins.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include "support/little_endian.h"

namespace testing_support {

inline QByteArray aviBytes(int width, int height, int frames, int framesPerSecond,
                           const QColor& colour) {
  auto chunk = [&](const QByteArray& id, QByteArray body) {
    const QByteArray size = le32(static_cast<quint32>(body.size()));
    // The size is taken before the padding: a 5-byte body is stored as size 5 followed by 6 bytes,
    // which keeps the next chunk on an even offset.
    if (body.size() % 2) body += '\0';
    return id + size + body;
  };
  auto list = [&](const QByteArray& type, const QByteArray& body) {
    return chunk("LIST", type + body);
  };

  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray jpeg;
  QBuffer out(&jpeg);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "JPEG");

  const quint32 w = static_cast<quint32>(width), h = static_cast<quint32>(height);
  const quint32 count = static_cast<quint32>(frames);
  // The first field is microseconds per frame, so 25 frames per second give 40000. A rate of zero
  // would divide by zero.
  const QByteArray avih = le32(1000000 / static_cast<quint32>(framesPerSecond)) + le32(0) +
                          le32(0) + le32(0x10) /* has an index */ + le32(count) + le32(0) +
                          le32(1) + le32(static_cast<quint32>(jpeg.size())) + le32(w) + le32(h) +
                          QByteArray(16, '\0');
  const QByteArray strh = QByteArray("vidsMJPG") + le32(0) + le16(0) + le16(0) + le32(0) + le32(1) +
                          le32(static_cast<quint32>(framesPerSecond)) + le32(0) + le32(count) +
                          le32(static_cast<quint32>(jpeg.size())) + le32(0xFFFFFFFF) + le32(0) +
                          le16(0) + le16(0) + le16(static_cast<quint16>(w)) +
                          le16(static_cast<quint16>(h));
  const QByteArray strf = le32(40) + le32(w) + le32(h) + le16(1) + le16(24) + "MJPG" +
                          le32(w * h * 3) + le32(0) + le32(0) + le32(0) + le32(0);
  const QByteArray header =
      list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

  QByteArray movi = "movi", index;
  // The offset is read before the frame is appended: the first is 4, just past the tag. With a
  // 701-byte JPEG the second is 4 + 8 + 702 = 714, while the index still records 701.
  for (quint32 i = 0; i < count; ++i) {
    // Index offsets count from the "movi" tag.
    index += QByteArray("00dc") + le32(0x10) /* key frame */ +
             le32(static_cast<quint32>(movi.size())) + le32(static_cast<quint32>(jpeg.size()));
    movi += chunk("00dc", jpeg);
  }
  return chunk("RIFF", "AVI " + header + chunk("LIST", movi) + chunk("idx1", index));
}

}  // namespace testing_support
