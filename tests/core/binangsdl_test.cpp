#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QRandomGenerator>
#include <csignal>
#include <set>

#include "core/binangsdl_hex.h"
#include "core/cipher_fixture.h"
#include "platform/os/codec.h"
#include "support/filled_disk.h"
#include "support/full_disk.h"

using quor::BinAngsDL;

namespace {

const QString kQuestion = QStringLiteral("同じファイル名が存在します、上書きしますか？");

QByteArray upperHex(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

// The work record inside .ang bytes, read straight from the layout: every nibble behind the
// three stage bytes was raised by the low nibble of byte 2.
QByteArray recordOf(const QByteArray& ang) {
  // The three shifts add up modulo 16, so one digit undoes them together. With total 14 a stored
  // 0x29 gives back 0x4B: 2 - 14 masks to 4 and 9 - 14 masks to 11.
  const int total = ang[2] & 15;
  QByteArray record;
  for (qsizetype i = 3; i < ang.size(); ++i) {
    const int b = static_cast<unsigned char>(ang[i]);
    record += char(((((b >> 4) - total) & 15) << 4) | (((b & 15) - total) & 15));
  }
  return record;
}

// The number is the order in which the stages scramble; s is a stage's shift, n its noise digit.
// Stage 3 runs last, so its pair stands in byte 0 with nothing added.
struct Stages {
  int s1, n1, s2, n2, s3, n3;
};

// .ang bytes assembled by hand from the layout table.
QByteArray assembleAng(const QByteArray& record, const Stages& st) {
  const int total = st.s1 + st.s2 + st.s3;
  auto byte = [](int high, int low) { return char(((high & 15) << 4) | (low & 15)); };
  QByteArray ang;
  // Each pair is raised by the shifts of the stages that ran after it. For {14, 15, 9, 1, 7, 8}
  // the head becomes 87 80 FE: in byte 1, 9 + 7 = 16 masks to 0; in byte 2, 15 + 16 = 31 masks to
  // F and the total 30 to E.
  ang += byte(st.n3, st.s3);
  ang += byte(st.n2 + st.s3, st.s2 + st.s3);
  ang += byte(st.n1 + st.s2 + st.s3, total);
  for (const char c : record) {
    const int b = static_cast<unsigned char>(c);
    ang += byte((b >> 4) + total, (b & 15) + total);
  }
  return ang;
}

}  // namespace

using BinAngsDLTest = CipherFixture;

TEST_F(BinAngsDLTest, OneByteFileGivesTheDocumentedRecordAndLayout) {
  cipher.setPass(QStringLiteral("abc"));
  cipher.setFilename(QStringLiteral("a.txt"));
  const QByteArray hex = cipher.PassAngs(QByteArray("41"));
  ASSERT_TRUE(cipher.SaveBin(QStringLiteral("c:\\a.ang"), hex));
  const QByteArray ang = hostBytes(QStringLiteral("a.ang"));

  ASSERT_EQ(ang.size(), 19);
  EXPECT_EQ(upperHex(ang), hex);
  EXPECT_EQ(recordOf(ang), QByteArray("abc\r\na.txt\r\n41\r\n"));
  // Undoing the stages one at a time gives the record's hex text as well.
  EXPECT_EQ(cipher.Hukgs(cipher.Hukgs(cipher.Hukgs(hex))), upperHex("abc\r\na.txt\r\n41\r\n"));
  EXPECT_TRUE(prompter.transcript().empty());
}

// Byte 0 holds the last stage's noise digit and shift; peeling the stages off one by one
// shows the earlier stages' pairs in front in the same ranges.
TEST_F(BinAngsDLTest, EveryStageHoldsNoiseOneToFifteenAndShiftOneToFourteen) {
  cipher.setPass(QStringLiteral("p"));
  std::set<int> noise[3], shift[3];
  // Each call gives one draw per stage: Hukgs drops the front pair and unshifts the rest, which
  // brings the next earlier stage's pair to the front. With 3000 draws a value of the range is
  // very unlikely to stay out by chance.
  for (int i = 0; i < 3000; ++i) {
    QByteArray hex = cipher.PassAngs(QByteArray("00"));
    for (int stage = 0; stage < 3; ++stage) {
      noise[stage].insert(quor::angshex::digitValue(hex[0]));
      shift[stage].insert(quor::angshex::digitValue(hex[1]));
      hex = cipher.Hukgs(hex);
    }
  }
  const std::set<int> noiseRange{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const std::set<int> shiftRange{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int stage = 0; stage < 3; ++stage) {
    EXPECT_EQ(noise[stage], noiseRange) << stage;
    EXPECT_EQ(shift[stage], shiftRange) << stage;
  }
}

TEST_F(BinAngsDLTest, HandAssembledFileDecryptsUnderItsStoredName) {
  const QByteArray content("\x00\xFF\x10hello", 8);
  const QByteArray record = "Key\r\nout.bin\r\n" + upperHex(content) + "\r\n";
  // The shift totals 30, 3 and 31 cover sums past 15 and one below. The output is removed after
  // each round, since a leftover would bring up the overwrite question.
  for (const Stages& st :
       {Stages{14, 15, 9, 1, 7, 8}, Stages{1, 1, 1, 1, 1, 1}, Stages{3, 12, 14, 15, 14, 2}}) {
    EXPECT_EQ(decrypt(assembleAng(record, st), QStringLiteral("Key")),
              QStringLiteral("c:\\out\\out.bin"));
    EXPECT_EQ(hostBytes(QStringLiteral("out/out.bin")), content);
    QFile::remove(drives.host('c', QStringLiteral("out/out.bin")));
  }
  EXPECT_EQ(cipher.Directry(), QStringLiteral("c:\\out\\"));
  EXPECT_TRUE(prompter.transcript().empty());
}

TEST_F(BinAngsDLTest, EncryptThenDecryptRestoresEveryByte) {
  QByteArray everyByte;
  for (int b = 0; b < 256; ++b) everyByte += char(b);
  QByteArray large(3 << 20, Qt::Uninitialized);
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(large.data()), large.size() / 4);
  for (const QByteArray& content : {QByteArray(), everyByte, large}) {
    const QByteArray ang = encrypt(content, QStringLiteral("pw"), QStringLiteral("r.bin"));
    // Stage bytes, head lines, two digits per content byte and the closing line end: 16 bytes for
    // empty content, 528 for the 256 byte values.
    EXPECT_EQ(ang.size(), 3 + 11 + 2 * content.size() + 2);  // "pw\r\nr.bin\r\n"
    EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), QStringLiteral("c:\\out\\r.bin"));
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not megabytes of content.
    EXPECT_TRUE(hostBytes(QStringLiteral("out/r.bin")) == content) << content.size();
    QFile::remove(drives.host('c', QStringLiteral("out/r.bin")));
  }
  // An empty file's record ends with an empty third line.
  EXPECT_EQ(recordOf(encrypt({}, QStringLiteral("pw"), QStringLiteral("e"))),
            QByteArray("pw\r\ne\r\n\r\n"));
}

TEST_F(BinAngsDLTest, PasswordDifferingOnlyInCaseIsRefused) {
  const QByteArray ang = encrypt("data", QStringLiteral("Secret"), QStringLiteral("s.txt"));
  EXPECT_EQ(decrypt(ang, QStringLiteral("secret")), QString());
  ASSERT_EQ(prompter.transcript().size(), 1u);
  EXPECT_EQ(prompter.transcript()[0].prompt, QStringLiteral("パスワードが違います"));
  EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("Quor"));
  EXPECT_EQ(prompter.transcript()[0].style, forms::vbOKOnly);
  EXPECT_TRUE(entries(QStringLiteral("out")).isEmpty());
}

// Slash, backslash and a one-letter drive prefix end the folder part; the colon in "ab:c.txt"
// stands behind two letters and stays in the name.
TEST_F(BinAngsDLTest, StoredNameWithFoldersWritesOnlyItsLastComponent) {
  struct Row {
    const char* stored;
    const char* written;
  } rows[] = {{"sub\\dir\\x.txt", "x.txt"}, {"c:\\tmp\\y.bin", "y.bin"}, {"d:z.dat", "z.dat"},
              {"a/b/w.txt", "w.txt"},       {"..\\up.txt", "up.txt"},    {"ab:c.txt", "ab:c.txt"}};
  for (const Row& r : rows) {
    const QByteArray ang = encrypt("x", QStringLiteral("pw"), QString::fromUtf8(r.stored));
    EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), "c:\\out\\" + QString::fromUtf8(r.written));
    EXPECT_EQ(entries(QStringLiteral("out")), QStringList{QString::fromUtf8(r.written)});
    QFile::remove(drives.host('c', "out/" + QString::fromUtf8(r.written)));
  }
  EXPECT_EQ(entries(QString()), (QStringList{"in", "out"}));
}

// The stored name and the file on disk differ in case yet count as the same file. After Yes the
// new bytes stand under the old spelling, while the returned path keeps the stored one.
TEST_F(BinAngsDLTest, ExistingOutputIsReplacedOnlyAfterYes) {
  const QByteArray ang = encrypt("new", QStringLiteral("pw"), QStringLiteral(".Old.txt"));
  drives.write('c', QStringLiteral("out/.old.txt"), "old");  // hidden, other case

  prompter.answer(forms::vbNo);
  EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), QString());
  EXPECT_EQ(hostBytes(QStringLiteral("out/.old.txt")), QByteArray("old"));
  ASSERT_EQ(prompter.transcript().size(), 1u);
  EXPECT_EQ(prompter.transcript()[0].prompt, kQuestion);
  EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("ZVKAngsDLL-c:\\out\\.Old.txt"));
  EXPECT_EQ(prompter.transcript()[0].style, forms::vbYesNo);

  prompter.answer(forms::vbYes);
  EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), QStringLiteral("c:\\out\\.Old.txt"));
  EXPECT_EQ(hostBytes(QStringLiteral("out/.old.txt")), QByteArray("new"));
  EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(BinAngsDLTest, EncryptingOntoTheSourcePathAndBack) {
  const QString path = QStringLiteral("c:\\in\\doc.txt");
  drives.write('c', QStringLiteral("in/doc.txt"), "original");
  cipher.setPass(QStringLiteral("pw"));
  cipher.setFilename(QStringLiteral("doc.txt"));
  auto hex = cipher.OpenBin(path);
  ASSERT_TRUE(hex.has_value());
  // OpenBin has already read the whole source into hex, so the same path can be replaced without
  // losing input.
  ASSERT_TRUE(cipher.SaveBin(path, cipher.PassAngs(std::move(*hex))));
  EXPECT_EQ(recordOf(hostBytes(QStringLiteral("in/doc.txt"))),
            "pw\r\ndoc.txt\r\n" + upperHex("original") + "\r\n");

  // Decrypting into the same folder replaces the .ang file by the original after Yes.
  cipher.setDirectry(QStringLiteral("c:\\in\\"));
  prompter.answer(forms::vbYes);
  EXPECT_EQ(cipher.PassHukgs(cipher.OpenBin(path).value()), path);
  EXPECT_EQ(hostBytes(QStringLiteral("in/doc.txt")), QByteArray("original"));
}

// Texts that code page 932 can hold are stored in it without a mark. One character outside it, in
// the password or in the name, turns both lines to UTF-8 behind the bytes EF BB BF.
TEST_F(BinAngsDLTest, JapaneseTextsUseCodePage932AndOthersUtf8) {
  struct Row {
    const char* pass;
    const char* name;
    bool utf8;
  } rows[] = {{"パスワード", "日本語ﾌｧｲﾙ.txt", false},
              {"Ärger", "noms.txt", true},
              {"pw", "café 日本.txt", true}};
  for (const Row& r : rows) {
    const QString pass = QString::fromUtf8(r.pass), name = QString::fromUtf8(r.name);
    const QByteArray ang = encrypt("body", pass, name);
    const QByteArray head = (pass + "\r\n" + name + "\r\n").toUtf8();
    const QByteArray expected =
        r.utf8 ? "\xEF\xBB\xBF" + head : *os::encodeCp932(pass + "\r\n" + name + "\r\n");
    EXPECT_TRUE(recordOf(ang).startsWith(expected)) << r.name;
    EXPECT_EQ(decrypt(ang, pass), "c:\\out\\" + name);
    EXPECT_EQ(hostBytes("out/" + name), QByteArray("body"));
  }
  EXPECT_TRUE(prompter.transcript().empty());
}

// A password or a name that begins with U+FEFF is stored behind the record's own mark and
// must come back with it, or the file could never be decrypted.
TEST_F(BinAngsDLTest, LeadingByteOrderMarkCharacterIsKept) {
  const QString mark(QChar(0xFEFF));
  const QByteArray ang = encrypt("body", mark + QStringLiteral("pw"), mark + QStringLiteral("n"));
  // The record opens with EF BB BF twice, once as its own mark and once as the password's first
  // character; a reader that strips both would compare the wrong password.
  EXPECT_TRUE(recordOf(ang).startsWith("\xEF\xBB\xBF" + (mark + "pw\r\n" + mark + "n").toUtf8()));
  EXPECT_EQ(decrypt(ang, mark + QStringLiteral("pw")), "c:\\out\\" + mark + QStringLiteral("n"));
  EXPECT_EQ(hostBytes("out/" + mark + QStringLiteral("n")), QByteArray("body"));
  EXPECT_TRUE(prompter.transcript().empty());
}

TEST_F(BinAngsDLTest, DamagedFilesWriteNothing) {
  const Stages st{5, 6, 7, 8, 9, 10};
  const QString badHex = QStringLiteral("ZVKﾊﾞｲﾅﾘｻｰﾊﾞｰ ｴﾗｰ");
  struct Row {
    const char* what;
    QByteArray ang;
    bool badHexMessage;
  } rows[] = {
      {"empty file", QByteArray(), false},
      {"two bytes", QByteArray("\x12\x34"), false},
      {"stages only", assembleAng({}, st), false},
      {"no line end", assembleAng("pw", st), false},
      {"no second line", assembleAng("pw\r\n", st), false},
      {"empty name", assembleAng("pw\r\n\r\n41\r\n", st), false},
      {"name of a folder", assembleAng("pw\r\nsub\\\r\n41\r\n", st), false},
      {"odd content", assembleAng("pw\r\nn.bin\r\n414\r\n", st), true},
      {"content not hex", assembleAng("pw\r\nn.bin\r\nZZ\r\n", st), true},
  };
  for (const Row& r : rows) {
    prompter.clearTranscript();
    EXPECT_EQ(decrypt(r.ang, QStringLiteral("pw")), QString()) << r.what;
    EXPECT_EQ(prompter.messages(), r.badHexMessage ? QStringList{badHex} : QStringList()) << r.what;
    EXPECT_TRUE(entries(QStringLiteral("out")).isEmpty()) << r.what;
  }
  EXPECT_EQ(cipher.PassHukgs("12345"), QString());
  EXPECT_EQ(cipher.PassHukgs("GG0000" + upperHex("pw\r\nn\r\n")), QString());
  EXPECT_TRUE(entries(QStringLiteral("out")).isEmpty());
}

// A hostile file could name a file that holds a line end or another control character, or
// the output folder itself: decryption refuses every such name, as encryption does.
TEST_F(BinAngsDLTest, UnusableStoredNamesAreRefusedWithAMessage) {
  const QString refused = QStringLiteral(
      "記録されているファイル名が使えない名前（改行文字や制御文字を含む名前、「.」「..」）"
      "のため、復号できません");
  const Stages st{5, 6, 7, 8, 9, 10};
  for (const QByteArray& name :
       {QByteArray("evil\nname.txt"), QByteArray("tab\tname"), QByteArray("bell\x07"),
        QByteArray("del\x7f"), QByteArray("nul\0x", 5), QByteArray(".."), QByteArray("."),
        QByteArray("c:\\dir\\..")}) {
    prompter.clearTranscript();
    EXPECT_EQ(decrypt(assembleAng("pw\r\n" + name + "\r\n41\r\n", st), QStringLiteral("pw")),
              QString())
        << name.toStdString();
    ASSERT_EQ(prompter.messages(), QStringList{refused}) << name.toStdString();
    EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("Quor"));
    EXPECT_TRUE(entries(QStringLiteral("out")).isEmpty()) << name.toStdString();
  }
  // A wrong password is told first: the name stays unread.
  prompter.clearTranscript();
  EXPECT_EQ(decrypt(assembleAng("pw\r\nevil\nname\r\n41\r\n", st), QStringLiteral("no")),
            QString());
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("パスワードが違います")});
  EXPECT_TRUE(quor::nameFitsTheRecord(QString::fromUtf8("写真 (1).jpg")));
}

// The third line and those after it form one hex text: 41, 4 and 2 join to 4142, which is "AB",
// although a line end splits the second pair.
TEST_F(BinAngsDLTest, ContentLinesAreJoinedAndLoneCrEndsALine) {
  const QByteArray ang = assembleAng("pw\rn.bin\r\n41\r\n4\r2\r\n", {2, 3, 4, 5, 6, 7});
  EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), QStringLiteral("c:\\out\\n.bin"));
  EXPECT_EQ(hostBytes(QStringLiteral("out/n.bin")), QByteArray("AB"));
}

// Three digits make no whole number of bytes, so the old file keeps its content. Lower-case digits
// are accepted, and an empty text is valid and leaves a file of zero bytes.
TEST_F(BinAngsDLTest, SaveBinWritesPairsOrRefusesOddText) {
  drives.write('c', QStringLiteral("f.bin"), "keep");
  EXPECT_FALSE(cipher.SaveBin(QStringLiteral("c:\\f.bin"), "414"));
  ASSERT_EQ(prompter.transcript().size(), 1u);
  EXPECT_EQ(prompter.transcript()[0].prompt, QStringLiteral("ZVKﾊﾞｲﾅﾘｻｰﾊﾞｰ ｴﾗｰ"));
  EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("Quor-ｴﾗｰ"));
  EXPECT_EQ(hostBytes(QStringLiteral("f.bin")), QByteArray("keep"));

  EXPECT_TRUE(cipher.SaveBin(QStringLiteral("c:\\f.bin"), "4a61"));
  EXPECT_EQ(hostBytes(QStringLiteral("f.bin")), QByteArray("Ja"));
  EXPECT_TRUE(cipher.SaveBin(QStringLiteral("c:\\f.bin"), ""));
  EXPECT_EQ(hostBytes(QStringLiteral("f.bin")), QByteArray());
}

// Large texts are written a piece of 256 KiB at a time: every length around a piece comes
// out whole, a bad digit in the last piece stops the write before any file is made, and a
// disk that fills up after the first pieces keeps the old file.
TEST_F(BinAngsDLTest, SaveBinWritesLargeTextsPieceByPiece) {
  constexpr qsizetype kPiece = 256 * 1024;
  QRandomGenerator rng(3);
  for (const qsizetype size : {kPiece - 1, kPiece, kPiece + 1, 3 * kPiece + 7}) {
    QByteArray content(size, Qt::Uninitialized);
    for (char& c : content) c = char(rng.bounded(256));
    ASSERT_TRUE(cipher.SaveBin(QStringLiteral("c:\\big.bin"), content.toHex())) << size;
    EXPECT_TRUE(hostBytes(QStringLiteral("big.bin")) == content) << size;
  }
  EXPECT_TRUE(prompter.transcript().empty());

  QByteArray bad = QByteArray(4 * kPiece, 'A');
  bad[bad.size() - 3] = 'G';
  EXPECT_FALSE(cipher.SaveBin(QStringLiteral("c:\\out\\bad.bin"), bad));
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("ZVKﾊﾞｲﾅﾘｻｰﾊﾞｰ ｴﾗｰ")});
  EXPECT_TRUE(entries(QStringLiteral("out")).isEmpty());

  drives.write('c', QStringLiteral("out/full.bin"), "old");
  prompter.clearTranscript();
  bool written = true;
  {
    testing_support::FullDisk full(kPiece + 4096);
    written = cipher.SaveBin(QStringLiteral("c:\\out\\full.bin"), QByteArray(8 * kPiece, 'B'));
  }
  EXPECT_FALSE(written);
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].startsWith(QStringLiteral("ファイルを保存できませんでした")));
  EXPECT_EQ(hostBytes(QStringLiteral("out/full.bin")), QByteArray("old"));
  EXPECT_EQ(entries(QStringLiteral("out")), QStringList{"full.bin"});
}

TEST_F(BinAngsDLTest, FailedWritesNameTheFileAndKeepTheOldOne) {
  const QString missingFolder = QStringLiteral("c:\\nowhere\\x.ang");
  EXPECT_FALSE(cipher.SaveBin(missingFolder, "41"));
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].startsWith(
      QStringLiteral("ファイルを保存できませんでした\r\n") + missingFolder));
  EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("Quor"));

  // A full disk, simulated by a file size limit: the old file stays and no temporary is left.
  drives.write('c', QStringLiteral("in/full.ang"), "old");
  // Exceeding the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  // Only the soft limit is lowered, because an unprivileged process cannot raise a hard limit
  // again. The 131072 digits are 65536 bytes, far over 4096.
  tight.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = cipher.SaveBin(QStringLiteral("c:\\in\\full.ang"), QByteArray(131072, 'A'));
  // Put back before the checks, since the limit holds for the whole process and could also cut off
  // test output written to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(written);
  EXPECT_EQ(hostBytes(QStringLiteral("in/full.ang")), QByteArray("old"));
  EXPECT_EQ(entries(QStringLiteral("in")), QStringList{"full.ang"});

  // A folder in the way of the decrypted file.
  const QByteArray ang = encrypt("x", QStringLiteral("pw"), QStringLiteral("taken"));
  drives.mkdir('c', QStringLiteral("out/taken"));
  prompter.clearTranscript();
  EXPECT_EQ(decrypt(ang, QStringLiteral("pw")), QString());
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.messages()[0].contains(QStringLiteral("c:\\out\\taken")));
  EXPECT_EQ(entries(QStringLiteral("out")), QStringList{"taken"});
}

// The reason given is the one that happened, in the words of the rest of the message.
TEST_F(BinAngsDLTest, AFullDiskIsReportedAsAFullDisk) {
  testing_support::FilledDisk disk(drives.host('c', QStringLiteral("full")));
  if (!disk.mounted()) GTEST_SKIP() << "mounting a file system is not allowed here";
  drives.write('c', QStringLiteral("full/old.bin"), "old");
  disk.fill();
  EXPECT_FALSE(cipher.SaveBin(QStringLiteral("c:\\full\\old.bin"), QByteArray(16384, 'A')));
  EXPECT_EQ(prompter.messages(),
            QStringList{QStringLiteral("ファイルを保存できませんでした\r\nc:\\full\\old.bin\r\n"
                                       "ディスクの空き容量が不足しています。")});
  EXPECT_EQ(hostBytes(QStringLiteral("full/old.bin")), QByteArray("old"));
}

TEST_F(BinAngsDLTest, OpenBinReadsAnyFileOrReportsItMissing) {
  drives.write('c', QStringLiteral(".hidden"), QByteArray("\x00\x0A\xFF", 3));
  drives.write('c', QStringLiteral("empty"));
  EXPECT_EQ(cipher.OpenBin(QStringLiteral("c:\\.hidden")), QByteArray("000AFF"));
  // An empty file gives an empty text, not nullopt, which keeps it apart from a missing one; the
  // name is found although its case differs.
  EXPECT_EQ(cipher.OpenBin(QStringLiteral("c:\\EMPTY")), QByteArray(""));
  EXPECT_TRUE(prompter.transcript().empty());

  for (const QString& path : {QStringLiteral("c:\\none.txt"), QStringLiteral("c:\\in")}) {
    prompter.clearTranscript();
    EXPECT_EQ(cipher.OpenBin(path), std::nullopt);
    ASSERT_EQ(prompter.transcript().size(), 1u);
    EXPECT_EQ(prompter.transcript()[0].prompt, "ファイルが見つかりません\r\n" + path);
    EXPECT_EQ(prompter.transcript()[0].title, QStringLiteral("Quor"));
  }
}

TEST_F(BinAngsDLTest, PropertiesAndTheErrorCodeThatStays) {
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("0"));
  cipher.setTempFilePath(QStringLiteral("c:\\in"));
  EXPECT_EQ(cipher.TempFilePath(), QStringLiteral("c:\\in\\"));
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("0"));
  // A missing folder is still stored as the path, and only the error code tells of it. The code
  // stays: neither the valid folder that follows nor, later, a successful PassAngs sets it back to
  // 0.
  cipher.setTempFilePath(QStringLiteral("c:\\gone\\"));
  EXPECT_EQ(cipher.TempFilePath(), QStringLiteral("c:\\gone\\"));
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("1"));
  cipher.setTempFilePath(QStringLiteral("c:\\out"));
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("1"));

  cipher.setPass(QString());
  EXPECT_EQ(cipher.PassAngs("41"), QByteArray());
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("2"));
  cipher.setPass(QStringLiteral("pw"));
  EXPECT_FALSE(cipher.PassAngs("41").isEmpty());
  EXPECT_EQ(cipher.GetErr(), QStringLiteral("2"));

  cipher.setDirectry(QStringLiteral("c:\\out"));
  EXPECT_EQ(cipher.Directry(), QStringLiteral("c:\\out"));
  EXPECT_TRUE(prompter.transcript().empty());
}

TEST(BinAngsDLStages, AngsAndHukgsAreInverseStages) {
  BinAngsDL cipher;
  for (const QByteArray& text :
       {QByteArray(), QByteArray("0"), QByteArray("0123456789ABCDEF"), QByteArray("abcdef")}) {
    const QByteArray scrambled = cipher.Angs(text);
    ASSERT_EQ(scrambled.size(), text.size() + 2);
    const int shift = quor::angshex::digitValue(scrambled[1]);
    EXPECT_GE(shift, 1);
    EXPECT_LE(shift, 14);
    EXPECT_GE(quor::angshex::digitValue(scrambled[0]), 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
      EXPECT_EQ(quor::angshex::digitValue(scrambled[i + 2]),
                (quor::angshex::digitValue(text[i]) + shift) % 16);
    }
    EXPECT_EQ(scrambled, scrambled.toUpper());
    EXPECT_EQ(cipher.Hukgs(scrambled), text.toUpper());
  }
  // Shift A is 10: 0 - 10 wraps to 6, F - 10 is 5 and 9 - 10 wraps to F; the noise digit 3 has no
  // effect. The texts below are too short for a pair or hold a non-digit as shift or in the body,
  // and give nothing.
  EXPECT_EQ(cipher.Hukgs("3A0F9"), QByteArray("65F"));
  EXPECT_EQ(cipher.Hukgs("1"), QByteArray());
  EXPECT_EQ(cipher.Hukgs("1G00"), QByteArray());
  EXPECT_EQ(cipher.Hukgs("11X0"), QByteArray());
  EXPECT_EQ(cipher.Angs("G1"), QByteArray());
}

TEST(BinAngsDLStages, BinToHex2GivesTwoUpperCaseDigits) {
  // Values below 16 need their leading zero; without it the digits of a file would no longer fall
  // into pairs.
  const std::pair<int, const char*> rows[] = {
      {0, "00"}, {10, "0A"}, {16, "10"}, {171, "AB"}, {255, "FF"}};
  for (const auto& [byte, text] : rows) EXPECT_EQ(BinAngsDL::BinToHex2(byte), QByteArray(text));
}

// The hex passes work in blocks of sixteen bytes with a byte-wise tail: every length around
// the block sizes, shifted and in place, must agree with a plain per-digit reference.
TEST(BinAngsDLHex, PassesAgreeWithTheReferenceAtEveryLength) {
  // Goes digit by digit, apart from the block code under test. Digit F with shift 15 hands 30 to
  // digitChar, which has to bring it back to one digit, E.
  auto reference = [](const QByteArray& bytes, int shift) {
    QByteArray out;
    for (const char c : bytes.toHex())
      out += quor::angshex::digitChar(quor::angshex::digitValue(c) + shift);
    return out;
  };
  QRandomGenerator rng(5);
  for (qsizetype n = 0; n <= 70; ++n) {
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes) c = char(rng.bounded(256));
    for (const int shift : {0, 7, 15}) {
      // In place, six characters further on, as the scrambling pass uses it.
      QByteArray buffer = bytes;
      // The n source bytes stand at the front and the digits start at offset 6, so they overlap
      // once n passes 6: the digits of byte 0 land on source bytes 6 and 7, which must have been
      // read by then.
      buffer.resize(6 + 2 * n);
      quor::angshex::writeHex(buffer.data(), n, buffer.data() + 6, shift);
      EXPECT_EQ(buffer.mid(6), reference(bytes, shift)) << n << " " << shift;
      // And back, six characters nearer, lower-case digits accepted.
      QByteArray text = "xxxxxx" + reference(bytes, shift).toLower();
      // Here the digits of byte i stand at 6 + 2i, ahead of their target i, and the same shift is
      // taken off again.
      ASSERT_TRUE(quor::angshex::readHex(text.data() + 6, n, text.data(), shift)) << n;
      EXPECT_EQ(text.left(n), bytes) << n << " " << shift;
    }
  }
}

TEST(BinAngsDLHex, EveryNonDigitIsFoundWhereverItStands) {
  const QByteArray hex = QByteArray(70, 'a').toUpper().replace(3, 10, "0123456789");
  QByteArray bytes(hex.size() / 2, Qt::Uninitialized);
  for (const char bad : {'G', 'g', '/', ':', '@', '`', ' ', '\0', '\x80', '\xC1', '\xE6'}) {
    for (qsizetype at = 0; at < hex.size(); ++at) {
      QByteArray text = hex;
      text[at] = bad;
      EXPECT_FALSE(quor::angshex::allDigits(text)) << int(bad) << " at " << at;
      EXPECT_FALSE(quor::angshex::readHex(text.constData(), bytes.size(), bytes.data(), 0))
          << int(bad) << " at " << at;
    }
  }
  EXPECT_TRUE(quor::angshex::allDigits(hex));
  ASSERT_TRUE(quor::angshex::readHex(hex.constData(), bytes.size(), bytes.data(), 0));
  EXPECT_EQ(bytes.toHex().toUpper(), hex);
}
