// Loading 10 MB into the rich text box's document: an RTF file with many paragraphs and
// format changes, and a plain text file.
#include <QTextDocument>

#include "bench.h"
#include "platform/richtext/richtext.h"

namespace {

constexpr qsizetype kTarget = 10 * 1024 * 1024;

QByteArray rtfFile() {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times;}}"
      "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}\\pard\\fs20 ";
  // The size is tested before a paragraph is added, so the text stops at the first whole paragraph
  // at or past kTarget, with only the outer group left for the return to close.
  for (int i = 0; rtf.size() < kTarget; ++i) {
    rtf += "Paragraph " + QByteArray::number(i) + " has {\\b bold words} and {\\cf" +
           QByteArray::number(1 + i % 2) + " coloured words}, \\i italic\\i0  text, caf\\'e9 " +
           "\\u8212? and {\\f1\\fs24 another font} to end the line.";
    // Paragraphs 0, 7, 14 and so on are followed by a bold centred heading; \b0 and \pard end its
    // bold and centring, which would otherwise carry over into the next paragraph.
    rtf += i % 7 == 0 ? "\\par\\qc\\b centred heading\\b0\\par\\pard\r\n" : "\\par\r\n";
  }
  return rtf + "}";
}

QByteArray textFile() {
  const QByteArray line = QString::fromUtf8(
                              "A line of text with 日本語 in it, and a tab\tbefore the end "
                              "of the line.\r\n")
                              .toUtf8();
  QByteArray text;
  // The last append starts below kTarget and overshoots by less than one line, so this room spares
  // a reallocation.
  text.reserve(kTarget + line.size());
  while (text.size() < kTarget) text += line;
  return text;
}

void measure(const QString& what, const QByteArray& bytes,
             void (*load)(QTextDocument&, const QByteArray&)) {
  QTextDocument doc;
  // Each load gets the same document, so the block count below is its state after the last one. A
  // 10 MB input with a median of 0.5 s reports 500 ms and 20 MB/s.
  const double seconds = bench::medianSeconds(5, [&] { load(doc, bytes); });
  const double mb = bytes.size() / (1024.0 * 1024.0);
  bench::report(what + QStringLiteral(" (%1 MB, median of 5)").arg(mb, 0, 'f', 1), seconds * 1000,
                "ms");
  bench::report(what + " throughput", mb / seconds, "MB/s");
  bench::report(what + " paragraphs", doc.blockCount(), "");
}

}  // namespace

QUOR_BENCH(richtext_load_10mb) {
  measure("RTF into document", rtfFile(), [](QTextDocument& doc, const QByteArray& bytes) {
    richtext::loadRtf(doc, bytes, richtext::BaseFormat());
  });
  measure("Plain text into document", textFile(), [](QTextDocument& doc, const QByteArray& bytes) {
    richtext::loadPlainText(doc, bytes, richtext::BaseFormat());
  });
}
