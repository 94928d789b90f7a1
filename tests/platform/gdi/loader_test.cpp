// The picture loader: formats told by content, each format's size and pixels, and bad files
// that must end in "invalid picture" or a picture, never a crash.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <random>

#include "platform/gdi/dibdecode.h"
#include "platform/gdi/loader.h"
#include "platform/gdi/picture_checks.h"
#include "platform/lang/error.h"
#include "support/error_number.h"
#include "support/limited_child.h"
#include "support/temp_drives.h"
#include "support/wmf_writer.h"

using gdi::PictureFormat;
using testwmf::near;

namespace {

// The buffer has to be open before the writer uses it. A negative quality leaves the writer's
// default, and a failed write is reported with the format's name, though the bytes are still
// returned.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  EXPECT_TRUE(writer.write(image)) << format;
  return bytes;
}

// One pixel differs from the background, so a picture that is shifted or flipped in loading is
// noticed. The position must lie inside the size.
QImage marked(QSize size, QColor background, QPoint at, QColor mark) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(background);
  image.setPixelColor(at, mark);
  return image;
}

QByteArray bmp() { return encoded(marked({5, 3}, Qt::white, {1, 1}, Qt::red), "bmp"); }
// One even colour, since JPEG is lossy and a single marked pixel would be smeared into its
// neighbours.
QByteArray jpeg() {
  QImage image(16, 8, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  return encoded(image, "jpeg", 95);
}
QByteArray png() { return encoded(marked({4, 4}, Qt::white, {0, 0}, Qt::red), "png"); }
QByteArray ico() { return encoded(marked({32, 32}, Qt::blue, {3, 4}, Qt::yellow), "ico"); }

// An icon file becomes a cursor file by its type word.
QByteArray cur() {
  QByteArray bytes = ico();
  bytes[2] = 2;
  return bytes;
}

// Two frames of 2 by 2 pixels from a table of red, green, blue and white: the first frame
// shows the four colours in order, the second in reverse.
QByteArray gif() {
  const char head[] =
      "GIF89a\x02\x00\x02\x00\x91\x00\x00"
      "\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF";
  const char frame1[] = ",\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x03\x44\x34\x05\x00";
  const char frame2[] = ",\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x03\x9C\x02\x05\x00";
  // The lengths are given explicitly because the data contains zero bytes, at which a plain C
  // string would end. The 1 taken off is the closing zero of the literal.
  return QByteArray(head, sizeof head - 1) + QByteArray(frame1, sizeof frame1 - 1) +
         QByteArray(frame2, sizeof frame2 - 1) + QByteArray(";");
}

QByteArray wmf() {
  testwmf::WmfWriter w;
  // Objects are numbered in the order of creation, so 0 is the pen and 1 the brush.
  w.createPen(5, 0, Qt::black).createBrush(0, Qt::red).selectObject(0).selectObject(1);
  w.rectangle(0, 0, 500, 500).ellipse(200, 200, 900, 900);
  // The frame is 1000 units wide and high at 1000 units to the inch, which makes a picture of one
  // inch.
  return w.placeable(QRect(0, 0, 1000, 1000), 1000);
}

using testing_support::errorOf;

}  // namespace

TEST(PictureLoader, FormatIsToldByContent) {
  testwmf::WmfWriter plainWriter;
  const struct {
    const char* name;
    QByteArray bytes;
    PictureFormat format;
  } cases[] = {
      {"bmp", bmp(), PictureFormat::Bmp},
      {"gif", gif(), PictureFormat::Gif},
      {"jpeg", jpeg(), PictureFormat::Jpeg},
      {"ico", ico(), PictureFormat::Ico},
      {"cur", cur(), PictureFormat::Cur},
      {"placeable wmf", wmf(), PictureFormat::Wmf},
      {"plain wmf", plainWriter.plain(), PictureFormat::Wmf},
      {"png", png(), PictureFormat::Unknown},
      {"icon directory pointing outside", ico().left(22), PictureFormat::Unknown},
      {"text", QByteArray("BM is not enough"), PictureFormat::Unknown},
      {"empty", QByteArray(), PictureFormat::Unknown},
  };
  // A PNG counts as unknown although Qt could read it. The icon cut to 22 bytes keeps its 6-byte
  // header and one 16-byte entry, but the image that entry points to is gone. Text that begins
  // with the "BM" of a bitmap file is not accepted on those two letters alone.
  for (const auto& c : cases) EXPECT_EQ(gdi::sniffPictureFormat(c.bytes), c.format) << c.name;
}

TEST(PictureLoader, FileNamesDoNotDecide) {
  testing_support::TempDrives drives;
  drives.write('c', "png-with-jpeg-extension.jpg", png());
  drives.write('c', "bmp-with-gif-extension.gif", bmp());
  drives.write('c', "jpeg-without-extension", jpeg());
  // The loader goes by the content and not by the .jpg ending, so the PNG inside is refused as an
  // invalid picture and not as a missing file.
  EXPECT_EQ(errorOf([] { gdi::LoadPicture("c:\\png-with-jpeg-extension.jpg"); }),
            lang::errInvalidPicture);
  const gdi::Picture fromGif = gdi::LoadPicture("c:\\bmp-with-gif-extension.gif");
  EXPECT_EQ(fromGif.Type(), gdi::picBitmap);
  EXPECT_EQ(fromGif.pixelSize(), QSize(5, 3));
  EXPECT_EQ(gdi::LoadPicture("c:\\jpeg-without-extension").pixelSize(), QSize(16, 8));
}

TEST(PictureLoader, EmptyPathMissingFileAndInvalidPictureError) {
  testing_support::TempDrives drives;
  EXPECT_TRUE(gdi::LoadPicture("").isNull());
  EXPECT_EQ(errorOf([] { gdi::LoadPicture("c:\\missing.bmp"); }), lang::errFileNotFound);
  try {
    gdi::loadPictureFromBytes("not a picture");
    FAIL();
  } catch (const lang::Error& e) {
    EXPECT_EQ(e.number(), 481);
    EXPECT_EQ(e.description(), QStringLiteral("ピクチャが不正です。"));
  }
}

TEST(PictureLoader, EachFormatLoadsWithItsSizeTypeAndPixels) {
  const gdi::Picture b = gdi::loadPictureFromBytes(bmp());
  EXPECT_EQ(b.Type(), gdi::picBitmap);
  EXPECT_TRUE(near(b.bitmap()->pixel(1, 1), Qt::red));
  EXPECT_TRUE(near(b.bitmap()->pixel(0, 0), Qt::white));

  const gdi::Picture j = gdi::loadPictureFromBytes(jpeg());
  EXPECT_EQ(j.Type(), gdi::picBitmap);
  // The wider tolerance of 12 allows for the loss in JPEG compression.
  EXPECT_TRUE(near(j.bitmap()->pixel(8, 4), QColor(200, 40, 40), 12));

  const gdi::Picture g = gdi::loadPictureFromBytes(gif());  // the first frame
  ASSERT_EQ(g.pixelSize(), QSize(2, 2));
  EXPECT_TRUE(near(g.bitmap()->pixel(0, 0), Qt::red));
  EXPECT_TRUE(near(g.bitmap()->pixel(1, 0), Qt::green));
  EXPECT_TRUE(near(g.bitmap()->pixel(0, 1), Qt::blue));
  // The four pixels all differ, so wrong row order, wrong column order or use of the second,
  // reversed frame would show.
  EXPECT_TRUE(near(g.bitmap()->pixel(1, 1), Qt::white));

  // Both files hold the same image and differ in the type word, and both must load as an icon.
  for (const QByteArray& iconBytes : {ico(), cur()}) {
    const gdi::Picture i = gdi::loadPictureFromBytes(iconBytes);
    EXPECT_EQ(i.Type(), gdi::picIcon);
    ASSERT_EQ(i.pixelSize(), QSize(32, 32));
    EXPECT_TRUE(near(i.bitmap()->pixel(3, 4), Qt::yellow));
    EXPECT_TRUE(near(i.bitmap()->pixel(10, 10), Qt::blue));
  }

  const gdi::Picture m = gdi::loadPictureFromBytes(wmf());
  EXPECT_EQ(m.Type(), gdi::picMetafile);
  // One inch at 96 pixels to the inch.
  EXPECT_EQ(m.pixelSize(), QSize(96, 96));
  // A metafile has no stored pixels, so there is no bitmap to ask for and toImage has to draw it.
  EXPECT_EQ(m.bitmap(), nullptr);
  const QImage drawn = m.toImage();
  // Pixel 20 lies at about 208 of 1000 units, inside the red rectangle that ends at 500. Pixel 80
  // is at about 833, right of the rectangle and outside the ellipse, so the background shows.
  EXPECT_TRUE(near(drawn.pixel(20, 20), Qt::red));
  EXPECT_TRUE(near(drawn.pixel(80, 20), Qt::white));
}

TEST(PictureLoader, HeadersClaimingHugePicturesAreRefusedBeforeAllocating) {
  QByteArray hugeBmp = bmp();
  // The fields follow the 14-byte file header and the 4-byte size of the info header. 100000 is
  // 0x186A0, stored lowest byte first as A0, 86, 01.
  for (int at : {18, 22}) {  // width and height: 100000 each
    hugeBmp[at] = char(0xA0), hugeBmp[at + 1] = char(0x86), hugeBmp[at + 2] = 1;
  }
  QByteArray hugeGif = gif();
  for (int at : {6, 7, 8, 9}) hugeGif[at] = char(0xFF);
  QByteArray hugeJpeg = jpeg();
  // FF C0 marks the JPEG frame header. Two bytes of length and one of precision follow, so the
  // height is at 5 and 6 from the marker and the width at 7 and 8.
  const int sof = int(hugeJpeg.indexOf("\xFF\xC0"));
  ASSERT_GT(sof, 0);
  for (int at : {sof + 5, sof + 6, sof + 7, sof + 8}) hugeJpeg[at] = char(0xFE);
  for (const QByteArray& bytes : {hugeBmp, hugeGif, hugeJpeg}) {
    EXPECT_EQ(errorOf([&] { gdi::loadPictureFromBytes(bytes); }), lang::errInvalidPicture);
  }

  testwmf::WmfWriter w;  // a metafile of 65535 inches: its size stays within the limits
  // At one unit to the inch, 65535 units would be over six million pixels at 96 to the inch, so
  // the loader has to reduce the size and not just convert it.
  const gdi::Picture m =
      gdi::loadPictureFromBytes(w.placeable(QRect(-32768, -32768, 65535, 65535), 1));
  EXPECT_LE(m.pixelSize().width(), 32767);
  EXPECT_LE(qint64(m.pixelSize().width()) * m.pixelSize().height(), gdi::kMaxPicturePixels);
}

// A few bytes that claim a picture within the size limit but far beyond what their data can
// hold (a gigabyte of pixels from 40 bytes) are refused; a small file may still give a
// picture of some millions of pixels.
TEST(PictureLoader, SmallFilesClaimingHugePicturesAreRefused) {
  auto gifOf = [](int side) {  // width and height are little-endian
    QByteArray b = gif();
    // Width is at bytes 6 and 7 and height at 8 and 9. For 16000, which is 0x3E80, the low byte is
    // 0x80 and the high byte 0x3E.
    b[6] = b[8] = char(side & 0xFF);
    b[7] = b[9] = char(side >> 8);
    return b;
  };
  const QByteArray jpegBytes = jpeg();
  const int sof = int(jpegBytes.indexOf("\xFF\xC0"));
  ASSERT_GT(sof, 0);
  auto jpegOf = [&](int side) {  // height and width are big-endian
    QByteArray b = jpegBytes;
    b[sof + 5] = b[sof + 7] = char(side >> 8);
    b[sof + 6] = b[sof + 8] = char(side & 0xFF);
    return b;
  };
  auto bmpOf = [](int side) {  // a header alone: no pixel rows follow
    // 54 bytes are the 14-byte file header and the 40-byte info header.
    QByteArray b = bmp().left(54);
    for (int at : {18, 22}) {
      b[at] = char(side & 0xFF), b[at + 1] = char(side >> 8), b[at + 2] = b[at + 3] = 0;
    }
    return b;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    QSize size;  // empty: refused
  } cases[] = {
      {"54-byte BMP of 16384 x 16384", bmpOf(16384), {}},
      {"GIF of 16000 x 16000", gifOf(16000), {}},
      {"JPEG of 16000 x 16000", jpegOf(16000), {}},
      {"GIF of 1000 x 1000", gifOf(1000), {1000, 1000}},
      {"JPEG of 1500 x 1500", jpegOf(1500), {1500, 1500}},
  };
  for (const Case& c : cases) {
    // A default QSize is -1 by -1 and counts as empty, which marks the rows that must be refused.
    if (c.size.isEmpty()) {
      EXPECT_EQ(errorOf([&] { gdi::loadPictureFromBytes(c.bytes); }), lang::errInvalidPicture)
          << c.what;
    } else {
      // The size is taken from the header even though the data covers far fewer pixels, so a short
      // file still loads at 1000 x 1000.
      EXPECT_EQ(gdi::loadPictureFromBytes(c.bytes).pixelSize(), c.size) << c.what;
    }
  }
}

// A 3 GB (sparse) bitmap file is larger than any picture the loader decodes: refused before
// it is read, by a process that could not even hold it.
TEST(PictureLoader, AFileLargerThanAnyPictureIsRefusedUnread) {
  testing_support::TempDrives drives;
  ASSERT_TRUE(testing_support::writeSparseFile(drives.host('c', QStringLiteral("big.bmp")),
                                               3LL << 30, bmp().left(54)));
  const auto refused = [] {
    return errorOf([] { gdi::LoadPicture("c:\\big.bmp"); }) == lang::errOutOfMemory;
  };
  EXPECT_EQ(testing_support::runWithAddressLimit(512LL << 20, refused),
            testing_support::ChildEnd::True);
}

// Cut and damaged files of every format: an invalid picture or a picture, nothing else.
TEST(PictureLoader, TruncatedAndCorruptFilesNeverCrash) {
  // Qt's readers warn about every damaged file; thousands of lines would hide the results.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // The fixed seed gives the same sequence in every run, so a failing file can be produced again.
  // Adding or reordering formats changes the damage done to those that follow.
  std::mt19937 random(1234);
  for (const QByteArray& good : {bmp(), gif(), jpeg(), ico(), cur(), wmf()}) {
    std::vector<QByteArray> variants;
    // The cuts are in 64ths of the length: 1 leaves little more than the first bytes, 30 nearly
    // half and 60 about 94 percent.
    for (int cut : {1, 4, 10, 20, 30, 60}) variants.push_back(good.left(good.size() * cut / 64));
    variants.push_back(good.left(good.size() - 1));
    for (int i = 0; i < 150; ++i) {
      QByteArray damaged = good;
      const int flips = 1 + int(random() % 6);
      // One to six bytes get random values. The same position may be drawn twice, or a byte may
      // get the value it had, so some copies can stay intact and load normally.
      for (int k = 0; k < flips; ++k) damaged[random() % damaged.size()] = char(random());
      variants.push_back(damaged);
    }
    for (const QByteArray& bytes : variants) {
      try {
        const gdi::Picture picture = gdi::loadPictureFromBytes(bytes);
        const QSize size = picture.pixelSize();
        // Widened before multiplying so that a large size cannot overflow an int. Pictures above
        // 4096 x 4096 pixels count as loaded without being painted.
        if (qint64(size.width()) * size.height() <= 4096 * 4096) {
          // Painting goes through the loaded content, so damage that shows only in drawing is met
          // here as well.
          testwmf::paintPicture(picture, QSize(32, 32));
        }
      } catch (const lang::Error& e) {
        // Any other error number fails the check, and an exception of another type is not caught
        // here and fails the test.
        EXPECT_EQ(e.number(), lang::errInvalidPicture);
      }
    }
  }
  // The message handler belongs to the whole process, so the old one must be put back or later
  // tests would lose Qt's messages.
  qInstallMessageHandler(previous);
}
