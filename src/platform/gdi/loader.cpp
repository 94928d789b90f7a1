/*
 * Turns the bytes of a picture file into a Picture, choosing the decoder by signature. Both file
 * entry points read the whole file and hand it to loadPictureFromBytes, which sniffs the format
 * and sends metafiles to the player and the rest to Qt. Raster pictures must fit a pixel budget
 * derived from the file's size, checked before and after decoding. Content that is unknown or
 * fails to decode ends in errInvalidPicture, so callers of the byte loader never get a null
 * Picture.
 */
#include "platform/gdi/loader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "platform/gdi/budget.h"
#include "platform/gdi/dibdecode.h"
#include "platform/gdi/le.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_reader.h"
#include "platform/lang/error.h"
#include "platform/os/files.h"

namespace gdi {

namespace {

const unsigned char* bytesOf(const QByteArray& b) {
  return reinterpret_cast<const unsigned char*>(b.constData());
}

bool isBmp(const QByteArray& b) {
  // The size field read below ends at byte 14 + 4 = 18.
  if (b.size() < 18 || !b.startsWith("BM")) return false;
  switch (readLe32(bytesOf(b) + 14)) {  // the information header's size
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
  }
}

// Icons and cursors: a zero word, the type (1 icon, 2 cursor), at least one image, and a
// first directory entry whose image lies after the directory and inside the file.
int iconType(const QByteArray& b) {
  if (b.size() < 6 + 16) return 0;
  const unsigned char* p = bytesOf(b);
  const int count = readLe16(p + 4);
  if (readLe16(p) != 0 || count == 0) return 0;
  const int type = readLe16(p + 2);
  // The first entry starts at byte 6 and holds its image's offset 12 bytes in. With two images the
  // directory ends at 6 + 2 × 16 = 38, so an offset of 37 is refused.
  const uint32_t offset = readLe32(p + 6 + 12);
  if (p[6 + 3] != 0 || offset < uint32_t(6 + 16 * count) || offset >= uint32_t(b.size())) {
    return 0;
  }
  return type == 1 || type == 2 ? type : 0;
}

const char* qtFormat(PictureFormat f) {
  switch (f) {
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Ico: return "ico";
    case PictureFormat::Cur: return "cur";
    default: return "";
  }
}

[[noreturn]] void invalidPicture() { throw lang::Error(lang::errInvalidPicture); }

// Widened before multiplying: 65,536 by 65,536 would overflow an int.
bool tooLarge(QSize size, qint64 budget) { return qint64(size.width()) * size.height() > budget; }

// Of several icon images, the one nearest the standard 32 by 32. A damaged directory may
// claim thousands of images; real icons hold a handful.
constexpr int kMaxIconImages = 64;

// Distance is the sum of both sides' differences from 32, and a tie keeps the earlier image: 16 by
// 16 and 48 by 48 both score 32. The loop leaves the reader on the last image it visited, hence
// the final jump back.
void chooseIconImage(QImageReader& reader) {
  int best = 0, bestDistance = INT_MAX;
  const int count = std::min(reader.imageCount(), kMaxIconImages);
  for (int i = 0; i < count && reader.jumpToImage(i); ++i) {
    const QSize s = reader.size();
    const int distance =
        s.isValid() ? std::abs(s.width() - 32) + std::abs(s.height() - 32) : INT_MAX - 1;
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  reader.jumpToImage(best);
}

Picture readRaster(const QByteArray& bytes, PictureFormat format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, qtFormat(format));
  // Qt must use the sniffed format alone and not try its other readers.
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  const qint64 budget = pixelBudgetForFile(bytes.size());
  // Qt takes megabytes, reckoned here at 4 bytes a pixel: 16 × 1,048,576 pixels give 64.
  reader.setAllocationLimit(int(budget * 4 / (1024 * 1024)));
  const bool icon = format == PictureFormat::Ico || format == PictureFormat::Cur;
  if (icon) chooseIconImage(reader);
  // A header that claims a bigger picture than its data can hold is refused before anything
  // is allocated.
  if (tooLarge(reader.size(), budget)) invalidPicture();
  QImage image;
  // The size is checked again because a reader that cannot tell it beforehand returns -1 by -1,
  // whose product of 1 passes the first check.
  if (!reader.read(&image) || image.isNull() || tooLarge(image.size(), budget)) invalidPicture();
  return Picture::fromImage(image, icon ? picIcon : picBitmap);
}

}  // namespace

PictureFormat sniffPictureFormat(const QByteArray& b) {
  if (isBmp(b)) return PictureFormat::Bmp;
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return PictureFormat::Gif;
  if (b.startsWith("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  if (const int type = iconType(b)) return type == 1 ? PictureFormat::Ico : PictureFormat::Cur;
  if (wmf::looksLikeMetafile(b)) return PictureFormat::Wmf;
  return PictureFormat::Unknown;
}

Picture loadPictureFromBytes(const QByteArray& bytes) {
  const PictureFormat format = sniffPictureFormat(bytes);
  if (format == PictureFormat::Unknown) invalidPicture();
  if (format != PictureFormat::Wmf) return readRaster(bytes, format);
  Picture picture = metafilePicture(bytes);
  if (picture.isNull()) invalidPicture();
  return picture;
}

Picture loadHostPicture(const QString& hostPath) {
  QFile file(hostPath);
  if (!QFileInfo(hostPath).isFile() || !file.open(QIODevice::ReadOnly))
    throw lang::Error(lang::errFileNotFound);
  return loadPictureFromBytes(file.readAll());
}

Picture LoadPicture(const QString& drivePath) {
  // An empty path means "no picture" and is not an error.
  if (drivePath.isEmpty()) return Picture();
  return loadPictureFromBytes(os::readWholeFile(drivePath, {}, kMaxPictureFileBytes));
}

}  // namespace gdi
