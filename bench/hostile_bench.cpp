// Small files that declare huge or costly content: how long each takes and the peak memory
// of the process that shows it. Every case runs in a fresh process of its own, so its peak
// is its own; a case still running after 120 s is stopped and reported as such.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "platform/gdi/loader.h"
#include "platform/richtext/richtext.h"
#include "support/wmf_writer.h"

namespace {

constexpr int kLimitSeconds = 120;

struct HostileCase {
  const char* what;
  bench::BenchFn body;
};

// Runs each case in a process of its own; reports its time and the process's peak memory.
void measureEach(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    const bench::CaseFigures f = bench::runCase(c.what, kLimitSeconds);
    const QString what = QString::fromUtf8(c.what);
    if (!f.stopped.isEmpty()) {
      bench::report(what + " (" + f.stopped + ")", 0, "");
      continue;
    }
    bench::report(what + " time", f.ms, "ms");
    bench::report(what + " peak memory", f.peakMiB, "MB");
  }
}

// Shows a picture as the preview does: at its natural size, drawn `paints` times (each
// repaint of the box), through a widget-sized window of 1200 by 900 pixels.
void showPicture(const QByteArray& file, int paints) {
  const gdi::Picture picture = gdi::loadPictureFromBytes(file);
  QImage window(1200, 900, QImage::Format_RGB32);
  for (int i = 0; i < paints; ++i) {
    QPainter painter(&window);
    painter.setClipRect(window.rect());
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(picture.pixelSize())));
  }
}

QByteArray bmpHeader(int width, int height) {
  QByteArray b("BM", 2);
  auto le32 = [&](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [&](uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
  le32(54), le16(0), le16(0), le32(54);
  le32(40), le32(uint32_t(width)), le32(uint32_t(height)), le16(1), le16(24);
  for (int i = 0; i < 6; ++i) le32(0);
  return b;
}

QByteArray gifHeader(int width, int height) {
  QByteArray b("GIF89a");
  auto le16 = [&](uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
  le16(uint16_t(width)), le16(uint16_t(height));
  b += QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
  b += ',';
  le16(0), le16(0), le16(uint16_t(width)), le16(uint16_t(height));
  b += QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
  return b;
}

// A baseline JPEG header of the size, with tables, and scan data that ends at once.
QByteArray jpegOf(int width, int height) {
  QImage tiny(8, 8, QImage::Format_RGB32);
  tiny.fill(Qt::gray);
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "JPEG", 50);
  }
  const qsizetype sof = jpeg.indexOf("\xFF\xC0");
  jpeg[sof + 5] = char(height >> 8), jpeg[sof + 6] = char(height & 0xFF);
  jpeg[sof + 7] = char(width >> 8), jpeg[sof + 8] = char(width & 0xFF);
  return jpeg;
}

QByteArray ellipses(int count, QRect window) {
  testwmf::WmfWriter w;
  w.setWindowOrg(window.left(), window.top()).setWindowExt(window.width(), window.height());
  w.createPen(0, 1, Qt::black).selectObject(0).createBrush(0, Qt::yellow).selectObject(1);
  for (int i = 0; i < count; ++i) {
    const int x = (i * 37) % window.width(), y = (i * 91) % window.height();
    w.ellipse(x, y, x + window.width() / 2, y + window.height() / 2);
  }
  return w.placeable(window, 1440);
}

QByteArray rtfOf(const QByteArray& body) { return "{\\rtf1\\ansi" + body + "}"; }

void loadRtf(const QByteArray& rtf) {
  QTextDocument doc;
  richtext::loadRtf(doc, rtf, richtext::BaseFormat());
}

// The same, then shown in a text box of the preview's size and laid out whole.
void showRtf(const QByteArray& rtf) {
  auto* doc = new QTextDocument;
  richtext::loadRtf(*doc, rtf, richtext::BaseFormat());
  QTextEdit box;
  box.resize(800, 600);
  doc->setParent(&box);
  box.setDocument(doc);
  box.show();
  (void)doc->documentLayout()->documentSize();
  QCoreApplication::processEvents();
}

QByteArray paragraphs(int count) {
  QByteArray body;
  for (int i = 0; i < count; ++i) body += "\\par ";
  return rtfOf(body);
}

// `count` fonts in the table, each used once.
QByteArray fonts(int count, bool longNames) {
  QByteArray table = "{\\fonttbl";
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    const QByteArray n = QByteArray::number(i);
    table += "{\\f" + n + " " + (longNames ? "Font name " : "F") + n + ";}";
    text += "\\f" + n + " x";
  }
  return rtfOf(table + "}" + text);
}

QByteArray metafileInRtf(const QByteArray& wmf) {
  return rtfOf("{\\pict\\wmetafile8\\picw10000\\pich10000\\picwgoal7200\\pichgoal7200 " +
               wmf.toHex() + "}");
}

// A metafile of `count` 1-bit pattern brushes of 256 by 256 pixels, none deleted.
QByteArray patternBrushes(int count) {
  QImage tile(256, 256, QImage::Format_RGB32);
  tile.fill(Qt::white);
  for (int y = 0; y < 256; y += 2) tile.setPixel(y, y, qRgb(0, 0, 0));
  const QByteArray dib = testwmf::makeDib(tile, 1, false, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
  testwmf::WmfWriter w;
  w.setWindowOrg(0, 0).setWindowExt(1000, 1000);
  std::vector<int> words = {0, 0};  // style, colour use
  for (int i = 0; i < count; ++i) w.record(0x0142, words, dib);
  w.selectObject(0).rectangle(0, 0, 1000, 1000);
  return w.placeable(QRect(0, 0, 1000, 1000), 1440);
}

QByteArray wideMetafile() {
  testwmf::WmfWriter w;
  w.createBrush(0, Qt::red).selectObject(0).ellipse(0, 0, 32767, 32767);
  return w.placeable(QRect(0, 0, 32767, 32767), 1);
}

QByteArray busyMetafile() { return ellipses(4600, QRect(0, 0, 10000, 10000)); }
QByteArray fontNames() { return fonts(4000, true); }

const std::vector<HostileCase> kPictureCases = {
    {"54-byte BMP of 16384x16384", [] { showPicture(bmpHeader(16384, 16384), 1); }},
    {"GIF of 16000x16000, 40 bytes", [] { showPicture(gifHeader(16000, 16000), 1); }},
    {"JPEG of 16000x16000, 600 bytes", [] { showPicture(jpegOf(16000, 16000), 1); }},
    {"Metafile of a 32767-unit window at 1 dpi, shown", [] { showPicture(wideMetafile(), 1); }},
    {"Metafile of 4600 ellipses, shown and repainted 10 times",
     [] { showPicture(busyMetafile(), 10); }},
    {"Metafile of 4600 pattern brushes of 256x256", [] { showPicture(patternBrushes(4600), 1); }},
};

const std::vector<HostileCase> kRichTextCases = {
    {"RTF of 200,000 paragraphs", [] { loadRtf(paragraphs(200000)); }},
    {"RTF of 200,000 paragraphs, shown", [] { showRtf(paragraphs(200000)); }},
    {"RTF of 32,000 fonts", [] { loadRtf(fonts(32000, false)); }},
    {"RTF of 32,000 fonts, shown", [] { showRtf(fonts(32000, false)); }},
    {"RTF of 4,000 font names", [] { loadRtf(fontNames()); }},
    {"RTF of 4,000 font names, shown", [] { showRtf(fontNames()); }},
    {"RTF holding the metafile of 4600 ellipses", [] { loadRtf(metafileInRtf(busyMetafile())); }},
};

const bool kRegistered = [] {
  for (const auto* cases : {&kPictureCases, &kRichTextCases})
    for (const HostileCase& c : *cases) bench::registerCase(c.what, c.body);
  return true;
}();

}  // namespace

QUOR_BENCH(hostile_pictures) {
  std::printf("(each case in a fresh process; its peak memory includes the toolkit's start)\n");
  measureEach({kPictureCases.begin(), kPictureCases.begin() + 4});
  bench::report(
      QStringLiteral("(metafile of 4600 ellipses: %1 KB)").arg(busyMetafile().size() / 1024), 0,
      "");
  measureEach({kPictureCases.begin() + 4, kPictureCases.end()});
}

QUOR_BENCH(hostile_richtext) {
  measureEach({kRichTextCases.begin(), kRichTextCases.begin() + 4});
  bench::report(QStringLiteral("(RTF of 4000 font names: %1 KB)").arg(fontNames().size() / 1024), 0,
                "");
  measureEach({kRichTextCases.begin() + 4, kRichTextCases.end()});
}
