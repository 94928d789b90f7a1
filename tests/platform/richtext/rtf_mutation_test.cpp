// Damaged RTF never crashes, hangs or shows more than it holds: random corruptions of valid
// documents (flipped bytes, cuts, braces added and removed, huge numbers, stray control
// words), with a fixed seed. Also run under the address and undefined-behaviour sanitizers.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QTextDocument>
#include <random>

#include "platform/richtext/richtext.h"

namespace {

// Makes a small picture as hex digits for a \pict group, encoded at run time by the image plugin
// for the format.
QByteArray pictureHex(const char* format, bool fileHeader) {
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  // A BMP file starts with a 14-byte file header that \dibitmap data does not have, so it is cut
  // off for that use.
  return (fileHeader ? buffer.data() : buffer.data().mid(14)).toHex();
}

// Between them the documents reach formats, fields, pictures, objects, binary data, nested groups
// and double-byte text, so random damage can hit each of these. All of them start with {\rtf,
// which both tests below rely on.
std::vector<QByteArray> seedDocuments() {
  const QByteArray head =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "{\\*\\generator test;}{\\info{\\title t}}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
  return {
      head +
          "Plain {\\b bold} {\\i\\cf1 red} \\ul under\\ulnone\\par\\qc centre\\tab x\\line y"
          "\\par\\pard\\li720\\fi-360 {\\f1 \\'82\\'a0\\'93\\'fa} \\u12354?\\uc2\\u26085\\'93\\'fa"
          "\\uc1 \\emdash\\lquote q\\rquote {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt "
          "link}}\\par}",
      head + "a{\\pict\\jpegblip\\picwgoal300\\pichgoal200 " + pictureHex("JPEG", true) +
          "}b{\\pict\\dibitmap0 " + pictureHex("BMP", false) + "}c\\par}",
      head +
          "{\\pict\\jpegblip\\bin4 \\{}x}{\\object{\\*\\objdata 0102}{\\result r}}"
          "{\\upr{a}{\\*\\ud{\\u-10179?\\u-8704?}}}{{{{{deep}}}}}\\v hidden\\v0 end}",
      "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset128 X;}}\\'82\\'a0\x83\x5c"
      "\x93\xfa\\par\\'96\\'7b}",
  };
}

// Inserted whole at a random place. The space after a number ends it, so digits that follow in the
// document do not join it and change the value.
const char* const kStrays[] = {
    "\\bin2147483647 ",
    "\\bin-5 ",
    "\\u-2147483648 ",
    "\\u2147483647 ",
    "\\uc2147483647 ",
    "\\uc-3 ",
    "\\'",
    "\\'g",
    "\\'8",
    "\\fs-5 ",
    "\\fs2147483647 ",
    "\\f99999 ",
    "\\cf2147483647 ",
    "\\cb-1 ",
    "{\\*",
    "\\pict",
    "{\\pict\\dibitmap0 28000000ffffff7fffffff7f0100200000000000",
    "\\fonttbl",
    "\\colortbl",
    "\\u-10179 ",
    "\\\\",
    "{{{{{{{{",
    "}}}}",
    "\\ansicpg932 ",
    "\\ansicpg-1 ",
    "\\'82",
    "\\li-2147483648 ",
    "\\picscalex-2147483648 ",
    "\\picwgoal2147483647 ",
    "\\par",
    "\\plain",
    "\\pard",
    "\\*",
    "\\",
    "\\v",
};

// Applies one to four random changes to its own copy. The choices come from rng alone, so the same
// generator state gives the same damage.
QByteArray mutate(QByteArray doc, std::mt19937& rng) {
  auto pick = [&](int n) {
    // The distribution needs a range that is not empty, so a count of 0 gives 0.
    return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng));
  };
  const int steps = 1 + pick(4);
  // A cut at position 0 leaves nothing to pick a position in, which ends the loop early.
  for (int s = 0; s < steps && !doc.isEmpty(); ++s) {
    const int at = pick(int(doc.size()));
    switch (pick(7)) {
      case 0: doc[at] = char(pick(256)); break;
      case 1: doc.truncate(at); break;
      case 2: doc.insert(at, pick(2) ? '{' : '}'); break;
      case 3: {
        const qsizetype brace = doc.indexOf(pick(2) ? '{' : '}', at);
        if (brace >= 0) doc.remove(brace, 1);
        break;
      }
      case 4: doc.insert(at, kStrays[pick(int(std::size(kStrays)))]); break;
      case 5: {  // a huge number after a control word
        const qsizetype slash = doc.indexOf('\\', at);
        // The digits go in behind the word's first letter: \par becomes \p, the number, then ar.
        // Twenty nines do not fit in 64 bits either.
        if (slash >= 0) doc.insert(slash + 2, "99999999999999999999");
        break;
      }
      // Repeats a piece of up to 199 bytes from elsewhere in the document, which can double a
      // group's start or its end.
      case 6: doc.insert(at, doc.mid(pick(int(doc.size())), pick(200))); break;
    }
  }
  return doc;
}

TEST(RtfMutation, DamagedDocumentsLoadWithinBounds) {
  QLoggingCategory::setFilterRules("qt.gui.imageio.jpeg.warning=false");  // damaged pictures
  // The generator runs on from round to round, so a failing round i is reached again only by
  // replaying the rounds before it.
  std::mt19937 rng(20240611);
  const auto seeds = seedDocuments();
  // One document takes all the loads, so text left over from an earlier round would count against
  // the size check.
  QTextDocument doc;
  for (int i = 0; i < 5000; ++i) {
    const QByteArray damaged = mutate(seeds[i % seeds.size()], rng);
    const bool loaded = richtext::loadRtf(doc, damaged, {});
    // The start of the document alone decides the result: damage further on must still load.
    ASSERT_EQ(loaded, damaged.startsWith("{\\rtf")) << i;
    if (!loaded) continue;
    // Every character shown comes from at least one byte of the document.
    ASSERT_LE(doc.toRawText().size(), damaged.size()) << i;
  }
}

TEST(RtfMutation, EveryCutShowsALeadingPartOfTheText) {
  QTextDocument doc;
  for (const QByteArray& seed : seedDocuments()) {
    ASSERT_TRUE(richtext::loadRtf(doc, seed, {}));
    const QString full = doc.toRawText();
    ASSERT_FALSE(full.isEmpty());
    // The shortest cut keeps the five bytes of {\rtf, without which the load would be refused.
    for (qsizetype cut = 5; cut < seed.size(); cut += 3) {
      ASSERT_TRUE(richtext::loadRtf(doc, seed.left(cut), {}));
      // The last character may be cut itself ("\u1235" of "\u12354"), and with it the
      // second half of a surrogate pair.
      const QString shown = doc.toRawText();
      ASSERT_TRUE(full.startsWith(shown.left(shown.size() - 2)))
          << "cut at " << cut << ": " << shown.toStdString();
    }
  }
}

}  // namespace
