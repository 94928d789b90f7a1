// Pictures embedded in RTF: JPEG and device-independent bitmaps show at their goal size;
// kinds our loader does not read, and damaged data, show nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextFragment>

#include "platform/richtext/rtf_picture.h"
#include "rtf_test_support.h"
#include "support/wmf_writer.h"

using namespace rtftest;

namespace {

// All pictures here are 8 by 6 pixels of a single colour, so the tests can check size and pixels
// without a file. JPEG is lossy, so only the BMP form can be compared colour for colour.
QByteArray encoded(const char* format) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return buffer.data();
}

// The BMP file header takes 14 bytes; what remains starts at the info header, the form in which
// \dibitmap carries a bitmap.
QByteArray dib() { return encoded("BMP").mid(14); }  // without the file header

QList<QTextImageFormat> images(const QTextDocument& doc) {
  QList<QTextImageFormat> out;
  // Pictures come out in document order, so found[0] is the first one in the RTF source. A picture
  // the loader dropped leaves no entry.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        out += it.fragment().charFormat().toImageFormat();
  return out;
}

// The image format holds only a name; the pixels are a document resource under that name. A
// missing resource gives a null QImage.
QImage resourceOf(const QTextDocument& doc, const QTextImageFormat& f) {
  return doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

TEST(RtfPicture, JpegAndDibShowAtTheirGoalSize) {
  // The JPEG is one unbroken run of hex digits, while the bitmap has a space between byte pairs,
  // so both layouts must be read. The letters around the pictures show that neither disturbs the
  // text position.
  const QByteArray rtf = rtfDoc("a{\\pict\\jpegblip\\picw8\\pich6\\picwgoal1500\\pichgoal900 " +
                                encoded("JPEG").toHex() + "}b{\\pict\\dibitmap0\\picscalex50 " +
                                dib().toHex(' ') + "}c");
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtf, {}));
  EXPECT_EQ(doc.toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b" +
                                   QChar::ObjectReplacementCharacter + "c");
  const auto found = images(doc);
  ASSERT_EQ(found.size(), 2);
  EXPECT_DOUBLE_EQ(found[0].width(), 100);  // 1500 twips at 15 twips per pixel
  EXPECT_DOUBLE_EQ(found[0].height(), 60);
  EXPECT_EQ(resourceOf(doc, found[0]).size(), QSize(8, 6));
  // Without a goal size the bitmap starts from its own 8 by 6 pixels; \picscalex50 halves only the
  // width, giving 4 by 6.
  EXPECT_DOUBLE_EQ(found[1].width(), 4);  // own size, scaled to half the width
  EXPECT_DOUBLE_EQ(found[1].height(), 6);
  EXPECT_EQ(resourceOf(doc, found[1]).pixel(2, 2), QColor(200, 40, 40).rgb());
}

TEST(RtfPicture, MetafilesAreDrawnByThePlayer) {
  testwmf::WmfWriter wmf;
  wmf.setWindowExt(40, 20)
      .createBrush(0, QColor(0, 0, 255))
      .selectObject(0)
      .rectangle(0, 0, 40, 20);
  const QByteArray rtf =
      rtfDoc("a{\\pict\\wmetafile8\\picw1058\\pich529 " + wmf.plain().toHex() + "}b");
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtf, {}));
  const auto found = images(doc);
  ASSERT_EQ(found.size(), 1);
  const QImage drawn = resourceOf(doc, found[0]);
  // This must end the test before the pixel read, which needs a real image. The centre is sampled
  // because the outline of the rectangle may have another colour than its fill.
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.pixel(drawn.width() / 2, drawn.height() / 2), qRgb(0, 0, 255));
}

TEST(RtfPicture, BinaryPictureData) {
  const QByteArray jpeg = encoded("JPEG");
  // After \bin and its one delimiting space, exactly the stated number of raw bytes belongs to the
  // picture, including any braces or backslashes among them. The final x shows that parsing
  // resumes at the right byte.
  const QByteArray rtf =
      rtfDoc("{\\pict\\jpegblip\\bin" + QByteArray::number(jpeg.size()) + " " + jpeg + "}x");
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtf(doc, rtf, {}));
  ASSERT_EQ(images(doc).size(), 1);
  EXPECT_EQ(doc.toPlainText().right(1), "x");
}

TEST(RtfPicture, UnreadKindsAndDamagedDataShowNothing) {
  const QByteArray jpeg = encoded("JPEG").toHex();
  // The last case holds a readable JPEG in \nonshppict, yet it must stay unused: that group is
  // skipped even though the PNG in \shppict shows nothing.
  const QByteArray cases[] = {
      "{\\pict\\pngblip " + encoded("PNG").toHex() + "}",
      "{\\pict\\wmetafile8 0100090000}",                        // a metafile cut short
      "{\\pict\\jpegblip " + jpeg.left(jpeg.size() / 3) + "}",  // cut short
      "{\\pict\\dibitmap0 28000000ffffff7f}",                   // header cut short
      "{\\pict " + jpeg + "}",                                  // no kind given
      "{\\v{\\pict\\jpegblip " + jpeg + "}}",                   // hidden
      "{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\jpegblip " + jpeg + "}}",
  };
  for (const QByteArray& body : cases) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(doc, rtfDoc("a" + body + "b"), {}));
    EXPECT_EQ(doc.toPlainText(), "ab") << body.left(40).constData();
    EXPECT_TRUE(images(doc).isEmpty());
  }
}

TEST(RtfPicture, PicturesBeyondThePixelLimitAreNotDecoded) {
  richtext::PictureData picture;
  picture.kind = richtext::PictKind::Jpeg;
  picture.bytes = encoded("JPEG");
  // The limit counts pixels and is inclusive: 8 * 6 = 48 passes at 48 and gives a null image at
  // 47.
  EXPECT_EQ(richtext::decodePicture(picture, 48).size(), QSize(8, 6));
  EXPECT_TRUE(richtext::decodePicture(picture, 47).isNull());
  picture.kind = richtext::PictKind::Dib;
  picture.bytes = dib();
  EXPECT_EQ(richtext::decodePicture(picture, 48).size(), QSize(8, 6));
  EXPECT_TRUE(richtext::decodePicture(picture, 47).isNull());
}

}  // namespace
