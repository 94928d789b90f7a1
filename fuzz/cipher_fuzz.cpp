// The encryption side of the password cipher: a file's bytes, under a password and a name the
// input gives, become the .ang record, which must decrypt to the same bytes and name.
#include <QFile>

#include "answering.h"
#include "core/binangsdl.h"
#include "fuzz_support.h"
#include "platform/os/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  static fuzzing::Answering answering;
  forms::setPrompter(&answering);
  const QByteArray bytes = fuzzing::bytesOf(data, size);
  // The first byte: the password's length (1 to 16), then the password; the rest the file.
  const int length = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 16;
  // A password as an input box gives it: one line.
  QString password = QString::fromLatin1(bytes.mid(1, length)) + u'p';
  password.remove(u'\r').remove(u'\n');
  const QByteArray content = bytes.mid(1 + length);
  fuzzing::resetFolder(QStringLiteral("c:\\out"));
  quor::BinAngsDL cipher;
  cipher.setTempFilePath(QStringLiteral("c:\\"));
  cipher.setPass(password);
  cipher.setFilename(QStringLiteral("f.bin"));
  const quor::HexText record = cipher.PassAngs(content.toHex().toUpper());
  if (record.isEmpty()) fuzzing::fail("no record, though a password and a name are given");
  quor::BinAngsDL reader;
  reader.setDirectry(QStringLiteral("c:\\out\\"));
  reader.setPass(password);
  const QString written = reader.PassHukgs(record);
  if (written.isEmpty()) fuzzing::fail("the record does not decrypt");
  QFile file(os::toHostPath(written));
  if (!written.endsWith(QStringLiteral("\\f.bin"))) fuzzing::fail("another name comes back");
  if (!file.open(QIODevice::ReadOnly) || file.readAll() != content)
    fuzzing::fail("other bytes come back");
  return 0;
}
