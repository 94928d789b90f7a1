#pragma once
// Record functions of the Windows metafile format and a bounds-checked view of one record's
// parameters. Parameters are 16-bit words; a read past the record gives 0, so a handler never
// leaves the record even when it trusts a count it should have checked.
#include <cstdint>

#include "platform/gdi/le.h"

namespace gdi::wmf {

enum Fn : uint16_t {
  fnEof = 0x0000,
  fnSaveDC = 0x001E,
  fnRealizePalette = 0x0035,
  fnSetPalEntries = 0x0037,
  fnCreatePalette = 0x00F7,
  fnSetBkMode = 0x0102,
  fnSetMapMode = 0x0103,
  fnSetROP2 = 0x0104,
  fnSetRelAbs = 0x0105,
  fnSetPolyFillMode = 0x0106,
  fnSetStretchBltMode = 0x0107,
  fnSetTextCharExtra = 0x0108,
  fnRestoreDC = 0x0127,
  fnInvertRegion = 0x012A,
  fnPaintRegion = 0x012B,
  fnSelectClipRegion = 0x012C,
  fnSelectObject = 0x012D,
  fnSetTextAlign = 0x012E,
  fnResizePalette = 0x0139,
  fnDibCreatePatternBrush = 0x0142,
  fnSetLayout = 0x0149,
  fnDeleteObject = 0x01F0,
  fnCreatePatternBrush = 0x01F9,
  fnSetBkColor = 0x0201,
  fnSetTextColor = 0x0209,
  fnSetTextJustification = 0x020A,
  fnSetWindowOrg = 0x020B,
  fnSetWindowExt = 0x020C,
  fnSetViewportOrg = 0x020D,
  fnSetViewportExt = 0x020E,
  fnOffsetWindowOrg = 0x020F,
  fnOffsetViewportOrg = 0x0211,
  fnLineTo = 0x0213,
  fnMoveTo = 0x0214,
  fnOffsetClipRgn = 0x0220,
  fnFillRegion = 0x0228,
  fnSetMapperFlags = 0x0231,
  fnSelectPalette = 0x0234,
  fnCreatePenIndirect = 0x02FA,
  fnCreateFontIndirect = 0x02FB,
  fnCreateBrushIndirect = 0x02FC,
  fnPolygon = 0x0324,
  fnPolyline = 0x0325,
  fnScaleWindowExt = 0x0410,
  fnScaleViewportExt = 0x0412,
  fnExcludeClipRect = 0x0415,
  fnIntersectClipRect = 0x0416,
  fnEllipse = 0x0418,
  fnFloodFill = 0x0419,
  fnRectangle = 0x041B,
  fnSetPixel = 0x041F,
  fnFrameRegion = 0x0429,
  fnAnimatePalette = 0x0436,
  fnTextOut = 0x0521,
  fnPolyPolygon = 0x0538,
  fnExtFloodFill = 0x0548,
  fnRoundRect = 0x061C,
  fnPatBlt = 0x061D,
  fnEscape = 0x0626,
  fnCreateRegion = 0x06FF,
  fnArc = 0x0817,
  fnPie = 0x081A,
  fnChord = 0x0830,
  fnBitBlt = 0x0922,
  fnDibBitBlt = 0x0940,
  fnExtTextOut = 0x0A32,
  fnStretchBlt = 0x0B23,
  fnDibStretchBlt = 0x0B41,
  fnSetDibToDev = 0x0D33,
  fnStretchDib = 0x0F43,
};

// The parameters of one record: `size` bytes after its 6-byte record header.
class Params {
 public:
  Params(const unsigned char* data, int size) : data_(data), size_(size < 0 ? 0 : size) {}

  int byteCount() const { return size_; }
  int wordCount() const { return size_ / 2; }
  bool has(int words) const { return words <= wordCount(); }
  uint16_t u16(int word) const { return has(word + 1) ? readLe16(data_ + 2 * word) : 0; }
  int16_t s16(int word) const { return int16_t(u16(word)); }
  // A 32-bit value stored low word first.
  uint32_t u32(int word) const { return uint32_t(u16(word)) | (uint32_t(u16(word + 1)) << 16); }
  // `count` bytes from a byte offset, or nullptr when they are not all inside the record.
  const unsigned char* bytes(int offset, int count) const {
    if (offset < 0 || count < 0 || offset > size_ || count > size_ - offset) return nullptr;
    return data_ + offset;
  }

 private:
  const unsigned char* data_;
  int size_;
};

}  // namespace gdi::wmf
