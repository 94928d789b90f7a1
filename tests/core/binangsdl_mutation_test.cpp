// Decrypting mutated .ang files: whatever the bytes, decryption never crashes, writes a file
// only when it reports one, and writes it nowhere but into the output folder.
#include <gtest/gtest.h>

#include <random>

#include "core/cipher_fixture.h"

namespace {

QByteArray mutate(QByteArray ang, std::mt19937& rng) {
  auto pick = [&](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
  const int edits = 1 + int(pick(4));
  for (int e = 0; e < edits; ++e) {
    const qsizetype at = ang.isEmpty() ? 0 : pick(ang.size());
    const char byte = char(pick(256));
    switch (pick(6)) {
      case 0:
        if (!ang.isEmpty()) ang[at] = char(ang[at] ^ (1 << pick(8)));
        break;
      case 1:
        if (!ang.isEmpty()) ang[at] = byte;
        break;
      case 2: ang.truncate(at); break;
      case 3: ang.insert(at, byte); break;
      case 4: ang.insert(at, ang.mid(at, pick(8))); break;
      default:
        if (!ang.isEmpty()) ang.remove(at, 1 + pick(4));
        break;
    }
  }
  return ang;
}

}  // namespace

using BinAngsDLMutation = CipherFixture;

TEST_F(BinAngsDLMutation, MutatedFilesNeverCrashOrWriteElsewhere) {
  const QByteArray base = encrypt("\x01\x02payload", QStringLiteral("pw"), QStringLiteral("m.bin"));
  drives.write('c', QStringLiteral("in/file.ang"), base);
  std::mt19937 rng(20240611);
  int written = 0;
  for (int i = 0; i < 4000; ++i) {
    const QByteArray ang = mutate(base, rng);
    QString result;
    if (i % 5 == 0) {
      // Texts no file gives: the digits themselves mutated.
      QByteArray hex = mutate(ang.toHex().toUpper(), rng);
      cipher.setDirectry(QStringLiteral("c:\\out"));
      result = cipher.PassHukgs(std::move(hex));
    } else {
      result = decrypt(ang, QStringLiteral("pw"));
    }
    const QStringList out = entries(QStringLiteral("out"));
    if (result.isEmpty()) {
      ASSERT_TRUE(out.isEmpty()) << i;
    } else {
      ASSERT_EQ(out.size(), 1) << i;
      ASSERT_TRUE(result.startsWith(QStringLiteral("c:\\out\\"))) << i;
      ASSERT_FALSE(result.mid(7).contains(u'\\')) << i;
      QFile::remove(drives.host('c', "out/" + out[0]));
      ++written;
    }
    ASSERT_EQ(entries(QStringLiteral("in")), (QStringList{"file.ang", "source"})) << i;
    ASSERT_EQ(entries(QString()), (QStringList{"in", "out"})) << i;
    prompter.clearTranscript();
  }
  // Edits of the content alone keep the password: some mutants must decrypt.
  EXPECT_GT(written, 100);
}
