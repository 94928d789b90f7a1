#pragma once
// Little-endian numbers as bytes, for the file formats the tests write.
#include <QByteArray>
#include <QtEndian>

namespace testing_support {

inline QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

inline QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

}  // namespace testing_support
