#pragma once
// Pictures embedded in RTF (\pict): their data and how they show.
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <string_view>

#include "platform/gdi/budget.h"

namespace richtext {

enum class PictKind : uint8_t { Unknown, Jpeg, Png, Dib, Ddb, Wmf, Emf, Mac };

struct PictureData {
  PictKind kind = PictKind::Unknown;
  int goalWidth = 0;  // twips; 0: the picture's own size
  int goalHeight = 0;
  int scaleX = 100;  // percent
  int scaleY = 100;
  QByteArray bytes;

  // Hex digits of the data; anything else between them is ignored.
  void addHex(std::string_view text);
  void addBinary(std::string_view data) { bytes.append(data.data(), qsizetype(data.size())); }

 private:
  int nibble_ = -1;
};

// The picture where our loader reads its kind (JPEG, device-independent bitmap, metafile); a
// null image for the others, for damaged data and for pictures of more than `maxPixels`,
// which are not decoded at all. A metafile is drawn at the size it is shown at, scaled down
// to fit `maxPixels`, with the records that fit into `maxMilliseconds`.
QImage decodePicture(const PictureData& picture, qint64 maxPixels,
                     int maxMilliseconds = gdi::kMaxPlayMilliseconds);

// Size shown, in pixels: the goal size, else the image's own, both scaled.
QSizeF displaySize(const PictureData& picture, QSize natural);

}  // namespace richtext
