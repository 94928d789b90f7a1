#pragma once
// The image plug-ins the test suite builds (tests/plugins), for the executables that load
// them; their folder comes from the build as QUOR_TEST_PLUGINS.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace testing_support {

#ifdef QUOR_TEST_PLUGINS
inline QString testPluginPath(const QString& fileName) {
  return QStringLiteral(QUOR_TEST_PLUGINS) + u'/' + fileName;
}
#endif

// The bytes of a PNG file of the image, written by the image library (not by a plug-in).
inline QByteArray pngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace testing_support
