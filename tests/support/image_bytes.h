#pragma once
// A picture of one colour, encoded in a format the platform loader reads.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace testing_support {

inline QByteArray encodedImage(int width, int height, QRgb colour, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace testing_support
