#pragma once
// Builds metafiles and device-independent bitmaps for the tests and benchmarks: the header, then
// records of 16-bit words, as a drawing program writes them.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <cstdint>
#include <vector>

namespace testwmf {

class WmfWriter {
 public:
  // A record of the given words (each taken as 16 bits).
  WmfWriter& record(uint16_t function, const std::vector<int>& words);
  // A record of words followed by raw bytes (padded to a whole word).
  WmfWriter& record(uint16_t function, const std::vector<int>& words, const QByteArray& tail);

  WmfWriter& setWindowOrg(int x, int y) { return record(0x020B, {y, x}); }
  WmfWriter& setWindowExt(int w, int h) { return record(0x020C, {h, w}); }
  WmfWriter& setViewportOrg(int x, int y) { return record(0x020D, {y, x}); }
  WmfWriter& setViewportExt(int w, int h) { return record(0x020E, {h, w}); }
  WmfWriter& setMapMode(int mode) { return record(0x0103, {mode}); }
  WmfWriter& setBkMode(int mode) { return record(0x0102, {mode}); }
  WmfWriter& setBkColor(QColor c) { return record(0x0201, colour(c)); }
  WmfWriter& setTextColor(QColor c) { return record(0x0209, colour(c)); }
  WmfWriter& setTextAlign(int align) { return record(0x012E, {align}); }
  WmfWriter& setPolyFillMode(int mode) { return record(0x0106, {mode}); }
  WmfWriter& setRop2(int mode) { return record(0x0104, {mode}); }
  WmfWriter& createPen(int style, int width, QColor c);
  WmfWriter& createBrush(int style, QColor c, int hatch = 0);
  WmfWriter& createFont(int height, int weight, int charset, const QByteArray& face,
                        bool italic = false, bool underline = false);
  WmfWriter& selectObject(int index) { return record(0x012D, {index}); }
  WmfWriter& deleteObject(int index) { return record(0x01F0, {index}); }
  WmfWriter& moveTo(int x, int y) { return record(0x0214, {y, x}); }
  WmfWriter& lineTo(int x, int y) { return record(0x0213, {y, x}); }
  WmfWriter& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
  WmfWriter& ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
  WmfWriter& roundRect(int l, int t, int r, int b, int w, int h) {
    return record(0x061C, {h, w, b, r, t, l});
  }
  WmfWriter& pie(QRect box, QPoint start, QPoint end) { return arcLike(0x081A, box, start, end); }
  WmfWriter& chord(QRect box, QPoint start, QPoint end) { return arcLike(0x0830, box, start, end); }
  WmfWriter& arc(QRect box, QPoint start, QPoint end) { return arcLike(0x0817, box, start, end); }
  WmfWriter& polygon(const QVector<QPoint>& points) { return poly(0x0324, points); }
  WmfWriter& polyline(const QVector<QPoint>& points) { return poly(0x0325, points); }
  WmfWriter& polyPolygon(const QVector<QVector<QPoint>>& polygons);
  WmfWriter& textOut(int x, int y, const QByteArray& text);
  WmfWriter& extTextOut(int x, int y, int options, QRect box, const QByteArray& text,
                        const std::vector<int>& dx = {});
  WmfWriter& saveDC() { return record(0x001E, {}); }
  WmfWriter& restoreDC(int n) { return record(0x0127, {n}); }
  WmfWriter& intersectClipRect(int l, int t, int r, int b) { return record(0x0416, {b, r, t, l}); }
  WmfWriter& excludeClipRect(int l, int t, int r, int b) { return record(0x0415, {b, r, t, l}); }
  WmfWriter& setPixel(int x, int y, QColor c);
  // Copies a whole bitmap onto the logical rectangle (x, y, w, h).
  WmfWriter& stretchDib(QRect dest, const QByteArray& dib, QSize bitmapSize,
                        uint32_t rop = 0x00CC0020);
  WmfWriter& dibStretchBlt(QRect dest, const QByteArray& dib, QSize bitmapSize,
                           uint32_t rop = 0x00CC0020);
  WmfWriter& dibBitBlt(QPoint dest, const QByteArray& dib, QSize bitmapSize,
                       uint32_t rop = 0x00CC0020);

  // The whole file: the 18-byte header, the records and the end record.
  QByteArray plain() const;
  // The same after a placeable header with the bounding box and units per inch.
  QByteArray placeable(QRect box, int unitsPerInch) const;
  int recordCount() const { return int(recordOffsets_.size()); }
  // Offsets of the records in the file (the end record last).
  std::vector<int> recordOffsets(bool placeable) const;

  static std::vector<int> colour(QColor c) { return {c.red() | (c.green() << 8), c.blue()}; }

 private:
  WmfWriter& arcLike(uint16_t fn, QRect box, QPoint start, QPoint end);
  WmfWriter& poly(uint16_t fn, const QVector<QPoint>& points);
  QByteArray body_;
  std::vector<int> recordOffsets_;
  int objects_ = 0;
  int maxRecordWords_ = 3;
};

// A packed bitmap of `image`: 1, 4 or 8 bits through `table` (every pixel's colour must be
// in it), 16 (5-5-5), 24 or 32 bits; bottom-up unless `topDown`.
QByteArray makeDib(const QImage& image, int bits, bool topDown = false,
                   const QVector<QRgb>& table = {});

}  // namespace testwmf
