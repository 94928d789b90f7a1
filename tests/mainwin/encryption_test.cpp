/*
 * Encrypts a selected file into a .ang record and decrypts it again, through the two menu handlers
 * and scripted dialogs. Each test queues its answers in the order the handler asks for them: the
 * file, then the overwrite question if the target exists, then the password. The handler runs to
 * its end inside the click, so the disk, the messages and the mouse pointer can be checked
 * straight after. Encryption takes its source from the shared selection, while decryption takes
 * the file chosen in the dialog and writes beside it.
 */
#include <QDir>
#include <QFile>

#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "platform/os/files.h"

namespace {

class EncryptionTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "docs/secret.txt", "the contents\r\n");
    drives_.mkdir(u'c', "out");
    window();
    quor::DirChange(window(), "c:\\docs");
    window().Combo1.setListIndex(14);
    ASSERT_EQ(shared_.SelFile, "c:\\docs\\secret.txt");
    script_.clearTranscript();
  }
  // A file that cannot be opened reads as a marker text, so a missing file is not mistaken for an
  // empty one.
  QByteArray read(const QString& relative) const {
    QFile f(drives_.host(u'c', relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
};

}  // namespace

TEST_F(EncryptionTest, EncryptThenDecryptRestoresTheFileUnderItsStoredName) {
  quor::Form1& f = window();
  script_.choose(QString("c:\\out\\box.ang")).input(QString("Pw1"));
  f.PasAng_Click();
  // The pointer has to be back to its default after success here, and after a failed write in the
  // last test.
  EXPECT_EQ(f.MousePointer(), forms::vbDefault);
  // Password, name and content as hex, each line ended by CR LF, and the three stage digits.
  EXPECT_EQ(read("out/box.ang").size(),
            (3 + 2) + (10 + 2) + (read("docs/secret.txt").size() * 2 + 2) + 3);
  // The size adds up to 5 for the password line, 12 for the name line, 30 for the 14 content bytes
  // at two digits each with their line end, and 3 digits: 50 bytes.
  ASSERT_GE(script_.transcript().size(), 2u);
  EXPECT_EQ(script_.transcript()[0].kind, testing_support::ShownBox::Save);
  EXPECT_EQ(script_.transcript()[0].prompt, QStringLiteral("パスワード付き暗号化（暗号化保存）"));
  EXPECT_EQ(script_.transcript()[0].filter,
            QStringLiteral("ZVKパスワード付き暗号化ファイル(*.ang)|*.ang"));
  EXPECT_TRUE(script_.transcript()[1].masked);
  EXPECT_EQ(script_.transcript()[1].prompt, QStringLiteral("パスワードを入力してください"));

  script_.clearTranscript();
  script_.choose(QString("c:\\out\\box.ang")).input(QString("Pw1"));
  f.PassHuku_Click();
  // The name comes from the record, not from box.ang, and the folder is the one that holds the
  // record.
  EXPECT_EQ(read("out/secret.txt"), "the contents\r\n");
  EXPECT_EQ(script_.messages().last(), QStringLiteral("c:\\out\\secret.txtに出力完了"));
  EXPECT_EQ(f.MousePointer(), forms::vbDefault);
}

TEST_F(EncryptionTest, WrongPasswordAndDamagedFilesGiveError) {
  quor::Form1& f = window();
  script_.choose(QString("c:\\out\\box.ang")).input(QString("Pw1"));
  f.PasAng_Click();
  script_.clearTranscript();
  // Only the case of the first letter differs, so the password is compared exactly. Two messages
  // follow, and no output file is made.
  script_.choose(QString("c:\\out\\box.ang")).input(QString("pw1"));
  f.PassHuku_Click();
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("パスワードが違います"), "ERROR!"}));
  EXPECT_EQ(read("out/secret.txt"), "<missing>");

  // Two bytes cannot hold the record's lines; this ends in the general error alone, without the
  // message about a wrong password.
  drives_.write(u'c', "out/bad.ang", "\x01\x02");
  script_.clearTranscript();
  script_.choose(QString("c:\\out\\bad.ang")).input(QString(""));
  f.PassHuku_Click();
  EXPECT_EQ(script_.messages(), QStringList({"ERROR!"}));
}

// The record keeps the name on one line, so a name with a line end or another control
// character (which decryption would refuse) is refused before any dialog, and nothing is
// written.
TEST_F(EncryptionTest, NameWithALineEndOrAControlCharacterIsRefused) {
  quor::Form1& f = window();
  for (const QString& name :
       {QStringLiteral("x\ry.txt"), QStringLiteral("x\ny.txt"), QStringLiteral("x\ty.txt")}) {
    drives_.write(u'c', "docs/" + name, "data");
    // The selection is set directly, so the refusal is tested whether or not the file list could
    // show such a name.
    shared_.SelFile = "c:\\docs\\" + name;
    script_.clearTranscript();
    f.PasAng_Click();
    EXPECT_EQ(script_.messages(),
              QStringList({QStringLiteral(
                  "ファイル名に改行文字や制御文字が含まれているため暗号化できません")}));
    EXPECT_EQ(script_.transcript().size(), 1u);
  }
  EXPECT_TRUE(QDir(drives_.host(u'c', "out")).isEmpty());
}

TEST_F(EncryptionTest, NothingHappensWithoutAFileAChoiceOrAPassword) {
  quor::Form1& f = window();
  // A folder with no file name after it counts as no file.
  shared_.SelFile = "c:\\docs\\";
  f.PasAng_Click();
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("ファイルが指定されていません")}));
  shared_.SelFile = "c:\\docs\\secret.txt";
  script_.clearTranscript();
  // No password is queued here: cancelling the file dialog has to end the command before it asks
  // for one.
  script_.choose(std::nullopt);
  f.PasAng_Click();
  script_.choose(QString("c:\\out\\box.ang")).input(std::nullopt);
  f.PasAng_Click();
  script_.choose(QString("c:\\out\\box.ang")).input(QString(""));
  f.PasAng_Click();
  EXPECT_EQ(read("out/box.ang"), "<missing>");
  // A record that does not exist is reported before the password is asked for, so the queue holds
  // only the file choice.
  script_.choose(QString("c:\\out\\none.ang"));
  f.PassHuku_Click();
  EXPECT_EQ(script_.messages().last(), QStringLiteral("ファイルが存在しません"));
  // Every queued answer was used, so each command went as far as the dialog meant to stop it.
  EXPECT_TRUE(script_.scriptDone());
}

TEST_F(EncryptionTest, OverwriteQuestionAndTheSourcePathItself) {
  quor::Form1& f = window();
  // The source is chosen as its own target. No ends the command before the password, so none is
  // queued.
  script_.choose(QString("c:\\docs\\secret.txt")).answer(forms::vbNo);
  f.PasAng_Click();
  EXPECT_EQ(read("docs/secret.txt"), "the contents\r\n");
  EXPECT_EQ(script_.transcript()[1].title, "Quor-c:\\docs\\secret.txt");
  EXPECT_EQ(script_.transcript()[1].prompt,
            QStringLiteral("同じファイル名が存在します、上書きしますか？"));
  // Yes: the source is read before the output replaces it.
  script_.choose(QString("c:\\docs\\secret.txt")).answer(forms::vbYes).input(QString("k"));
  f.PasAng_Click();
  EXPECT_NE(read("docs/secret.txt"), "the contents\r\n");
  // The encrypted file now carries the source's name; moving it to another folder under a new name
  // shows that decryption restores secret.txt from the record.
  QFile::rename(drives_.host(u'c', "docs/secret.txt"), drives_.host(u'c', "out/x.ang"));
  script_.choose(QString("c:\\out\\x.ang")).input(QString("k"));
  f.PassHuku_Click();
  EXPECT_EQ(read("out/secret.txt"), "the contents\r\n");
}

TEST_F(EncryptionTest, AFailedWriteNamesTheFileAndRestoresThePointer) {
  quor::Form1& f = window();
  drives_.mkdir(u'c', "out/taken.ang");  // a folder in the way of the output file
  script_.choose(QString("c:\\out\\taken.ang")).input(QString("pw"));
  f.PasAng_Click();
  EXPECT_EQ(f.MousePointer(), forms::vbDefault);
  ASSERT_FALSE(script_.messages().isEmpty());
  // The message has to name the target, and the folder in its way must still be a folder
  // afterwards.
  EXPECT_TRUE(script_.messages().last().contains("c:\\out\\taken.ang"))
      << script_.messages().last().toStdString();
  EXPECT_TRUE(QFileInfo(drives_.host(u'c', "out/taken.ang")).isDir());
}
