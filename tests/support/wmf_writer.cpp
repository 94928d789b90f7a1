/*
 * Assembles metafiles and bitmaps byte by byte, low byte first. The drawing methods arrange their
 * arguments as parameter words, last argument first in most records, and end in record(), which
 * appends to the body and keeps the offsets, object count and largest record size. plain() and
 * placeable() wrap that body in headers without changing it, so one writer can give both forms.
 * makeDib() is separate and supplies the bitmap bytes that the three bitmap records carry as their
 * tail.
 */
#include "support/wmf_writer.h"

#include <QtEndian>
#include <algorithm>

namespace testwmf {

namespace {

// Keeps the low 16 bits, so negative coordinates come out in two's complement: -600 is written as
// A8 FD.
void put16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, uint32_t v) {
  put16(out, int(v & 0xFFFF));
  put16(out, int(v >> 16));
}

// Low word first, as in put32: 0x00CC0020 becomes 0x0020, 0x00CC.
std::vector<int> rop32(uint32_t rop) { return {int(rop & 0xFFFF), int(rop >> 16)}; }

// The functions that fill a slot in the object table; record() counts them for the file header.
bool makesObject(uint16_t fn) {
  return fn == 0x02FA || fn == 0x02FB || fn == 0x02FC || fn == 0x00F7 || fn == 0x0142 ||
         fn == 0x01F9 || fn == 0x06FF;
}

}  // namespace

WmfWriter& WmfWriter::record(uint16_t function, const std::vector<int>& words) {
  return record(function, words, QByteArray());
}

WmfWriter& WmfWriter::record(uint16_t function, const std::vector<int>& words,
                             const QByteArray& tail) {
  QByteArray params;
  for (int w : words) put16(params, w);
  params += tail;
  if (params.size() % 2) params.append('\0');
  // Sizes are in words, and the size field (2) and function (1) count too: a lineTo with two
  // parameters has size 5. The padding above keeps the division exact.
  const int size = 3 + int(params.size()) / 2;
  // Taken before anything is appended, and relative to the body; recordOffsets() adds the headers.
  recordOffsets_.push_back(int(body_.size()));
  put32(body_, uint32_t(size));
  put16(body_, function);
  body_ += params;
  maxRecordWords_ = std::max(maxRecordWords_, size);
  // Deletions are not subtracted, so the total is an upper bound on the objects alive at once.
  if (makesObject(function)) ++objects_;
  return *this;
}

WmfWriter& WmfWriter::createPen(int style, int width, QColor c) {
  std::vector<int> w = {style, width, 0};
  for (int v : colour(c)) w.push_back(v);
  return record(0x02FA, w);
}

WmfWriter& WmfWriter::createBrush(int style, QColor c, int hatch) {
  std::vector<int> w = {style};
  for (int v : colour(c)) w.push_back(v);
  w.push_back(hatch);
  return record(0x02FC, w);
}

WmfWriter& WmfWriter::createFont(int height, int weight, int charset, const QByteArray& face,
                                 bool italic, bool underline) {
  // Cut to 31 bytes so that the fixed 32-byte name field ends in at least one zero.
  QByteArray name = face.left(31);
  name.append(QByteArray(32 - name.size(), '\0'));
  return record(0x02FB,
                {height, 0, 0, 0, weight, int(italic) | (int(underline) << 8), charset << 8, 0, 0},
                name);
}

WmfWriter& WmfWriter::arcLike(uint16_t fn, QRect box, QPoint start, QPoint end) {
  // QRect::right() and bottom() are the last pixel inside; adding 1 gives the outer edge: top 10
  // and height 20 give 29, written as 30.
  return record(fn, {end.y(), end.x(), start.y(), start.x(), box.bottom() + 1, box.right() + 1,
                     box.top(), box.left()});
}

WmfWriter& WmfWriter::poly(uint16_t fn, const QVector<QPoint>& points) {
  std::vector<int> w = {int(points.size())};
  for (QPoint p : points) w.insert(w.end(), {p.x(), p.y()});
  return record(fn, w);
}

WmfWriter& WmfWriter::polyPolygon(const QVector<QVector<QPoint>>& polygons) {
  std::vector<int> w = {int(polygons.size())};
  // All the point counts come before the first point: a triangle and a square start with 2, 3, 4.
  for (const auto& poly : polygons) w.push_back(int(poly.size()));
  for (const auto& poly : polygons) {
    for (QPoint p : poly) w.insert(w.end(), {p.x(), p.y()});
  }
  return record(0x0538, w);
}

WmfWriter& WmfWriter::textOut(int x, int y, const QByteArray& text) {
  QByteArray padded = text;
  if (padded.size() % 2) padded.append('\0');
  QByteArray tail = padded;
  put16(tail, y);
  put16(tail, x);
  // The count is the unpadded length, while y and x follow the padded text: "abc" gives 3, four
  // text bytes, then y and x.
  return record(0x0521, {int(text.size())}, tail);
}

WmfWriter& WmfWriter::extTextOut(int x, int y, int options, QRect box, const QByteArray& text,
                                 const std::vector<int>& dx) {
  std::vector<int> w = {y, x, int(text.size()), options};
  // The rectangle is present only when an option bit (2 opaque, 4 clipped) asks for it; otherwise
  // the text follows the options directly.
  if (options & 6) w.insert(w.end(), {box.left(), box.top(), box.right() + 1, box.bottom() + 1});
  QByteArray tail = text;
  if (tail.size() % 2) tail.append('\0');
  for (int d : dx) put16(tail, d);
  return record(0x0A32, w, tail);
}

WmfWriter& WmfWriter::setPixel(int x, int y, QColor c) {
  std::vector<int> w = colour(c);
  w.insert(w.end(), {y, x});
  return record(0x041F, w);
}

WmfWriter& WmfWriter::stretchDib(QRect d, const QByteArray& dib, QSize s, uint32_t rop) {
  std::vector<int> w = rop32(rop);
  w.insert(w.end(), {0, s.height(), s.width(), 0, 0, d.height(), d.width(), d.y(), d.x()});
  return record(0x0F43, w, dib);
}

WmfWriter& WmfWriter::dibStretchBlt(QRect d, const QByteArray& dib, QSize s, uint32_t rop) {
  std::vector<int> w = rop32(rop);
  w.insert(w.end(), {s.height(), s.width(), 0, 0, d.height(), d.width(), d.y(), d.x()});
  return record(0x0B41, w, dib);
}

WmfWriter& WmfWriter::dibBitBlt(QPoint d, const QByteArray& dib, QSize s, uint32_t rop) {
  std::vector<int> w = rop32(rop);
  w.insert(w.end(), {0, 0, s.height(), s.width(), d.y(), d.x()});
  return record(0x0940, w, dib);
}

QByteArray WmfWriter::plain() const {
  QByteArray out;
  put16(out, 1);      // in memory
  put16(out, 9);      // header words
  put16(out, 0x300);  // version
  // The file size in words: header, body and the 3-word end record. A single lineTo gives 9 + 5 +
  // 3 = 17.
  put32(out, uint32_t(9 + body_.size() / 2 + 3));
  put16(out, objects_);
  put32(out, uint32_t(maxRecordWords_));
  put16(out, 0);
  out += body_;
  put32(out, 3);  // the end record
  put16(out, 0);
  return out;
}

QByteArray WmfWriter::placeable(QRect box, int unitsPerInch) const {
  QByteArray head;
  put32(head, 0x9AC6CDD7);
  put16(head, 0);
  put16(head, box.left());
  put16(head, box.top());
  put16(head, box.left() + box.width());
  put16(head, box.top() + box.height());
  put16(head, unitsPerInch);
  put32(head, 0);
  int sum = 0;
  // The checksum is the XOR of the ten words before it, so it must be computed after they are all
  // in place.
  for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(head.constData() + 2 * i);
  put16(head, sum);
  return head + plain();
}

std::vector<int> WmfWriter::recordOffsets(bool placeable) const {
  // 22 bytes of placeable header, if asked for, and 18 of the plain one: the first record is at 40
  // or 18.
  const int start = (placeable ? 22 : 0) + 18;
  std::vector<int> out;
  for (int o : recordOffsets_) out.push_back(start + o);
  out.push_back(start + int(body_.size()));
  return out;
}

QByteArray makeDib(const QImage& source, int bits, bool topDown, const QVector<QRgb>& table) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int w = image.width(), h = image.height();
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits take 9 bytes and get 12.
  const int stride = ((w * bits + 31) / 32) * 4;
  QByteArray out;
  put32(out, 40);
  put32(out, uint32_t(w));
  // A negative height marks the rows as stored from the top down.
  put32(out, uint32_t(topDown ? -h : h));
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);
  put32(out, uint32_t(stride * h));
  put32(out, 2835);
  put32(out, 2835);
  put32(out, bits <= 8 ? uint32_t(table.size()) : 0);
  put32(out, 0);
  if (bits <= 8) {
    for (QRgb c : table) put32(out, c & 0xFFFFFF);  // blue, green, red, 0
  }
  for (int row = 0; row < h; ++row) {
    const int y = topDown ? row : h - 1 - row;
    QByteArray line(stride, '\0');
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      if (bits <= 8) {
        // The lookup compares whole QRgb values and the RGB32 pixels have alpha 255, so table
        // entries need it too. A colour not found becomes index 0.
        const int index = std::max(0, int(table.indexOf(c)));
        const int bitPos = x * bits;
        // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel
        // 1 by 0.
        line[bitPos / 8] = char(uchar(line[bitPos / 8]) | (index << (8 - bits - bitPos % 8)));
      } else if (bits == 16) {
        const int v = ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
        line[2 * x] = char(v & 0xFF);
        line[2 * x + 1] = char(v >> 8);
      } else {
        const int bpp = bits / 8;
        line[bpp * x] = char(qBlue(c));
        line[bpp * x + 1] = char(qGreen(c));
        line[bpp * x + 2] = char(qRed(c));
      }
    }
    out += line;
  }
  return out;
}

}  // namespace testwmf
