/*
 * Runs the file and folder commands of the main window, from copying and deleting to folder
 * creation, file lists and the saved text preview, against real files on scratch drives c: and d:.
 * A test selects a file or opens a folder, queues the answers to the coming dialogs, calls the
 * handler, and then compares both the recorded messages and what is on the disk. Answers are
 * queued before the call because the handler asks for them while it runs, and in the order it
 * asks. Many tests check that a refused or failed command left the files as they were, which the
 * messages alone could not show.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "core/navigation.h"
#include "core/sizetext.h"
#include "mainwin_fixture.h"
#include "platform/os/appfolder.h"
#include "platform/os/codec.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "support/qstring_printer.h"
#include "support/scratch_trees.h"

using testing_support::ScratchMount;
using testing_support::ShownBox;

namespace {

// These texts are compared whole, line ends included, so a change to the program's wording has to
// be made here as well.
const QString kNoFile = QStringLiteral("ファイルが指定されていません");
const QString kSameName =
    QStringLiteral("コピー元とファイル名が同じです\r\nコピーできませんでした");
const QString kCancelled = QStringLiteral("キャンセルしました");
// One message serves more than one failure: a target in a folder that does not exist and a target
// that is read-only both end in it.
const QString kCopyFailed = QStringLiteral(
    "エラー ファイルにライトプロテクトがかかっているか、すでにそのファイルは開かれています");

// A main window showing c:\docs under the all-files filter, a.txt selected.
class FileCommandsTest : public MainWindowTest {
 protected:
  // The second drive gives copies and lists a place outside the folder the window shows.
  FileCommandsTest() : MainWindowTest(QStringLiteral("cd")) {}
  void SetUp() override {
    drives_.write(u'c', "docs/a.txt", "alpha");
    drives_.write(u'c', "docs/b.txt", "beta");
    window();
    openFolder("c:\\docs");
  }
  // The transcript is cleared last, so that boxes shown by the change of folder or filter are not
  // counted by the test.
  void openFolder(const QString& folder) {
    quor::DirChange(window(), folder);
    window().Combo1.setListIndex(14);
    script_.clearTranscript();
  }
  // Names are compared exactly, so setup.ini and setup.Ini are told apart. The assertion ends only
  // this helper, not the calling test. Call it before reading the transcript, since it clears it.
  void select(const QString& name) {
    quor::Form1& f = window();
    for (int i = 0; i < f.File1.ListCount(); ++i)
      if (f.File1.List(i) == name) f.File1.setListIndex(i);
    // The backslash in front makes the whole name match: a selected ba.txt would not pass for
    // a.txt.
    ASSERT_TRUE(shared_.SelFile.endsWith(u'\\' + name));
    script_.clearTranscript();
  }
  // Drive d: at a folder inside drive c:, as a drive mounted below another one.
  void nestDriveD(const QString& inC) {
    // Both drives then reach the same files: with mnt/dd given, d:\photos and c:\mnt\dd\photos are
    // one folder. The table is loaded again so that the new setting takes effect.
    qputenv("QUOR_DRIVES", (QStringLiteral("c=") + drives_.host(u'c') + QStringLiteral(";d=") +
                            drives_.host(u'c', inC))
                               .toLocal8Bit());
    os::DriveTable::reload();
  }
  // Hidden entries are included and the order is by name, so a comparison with a fixed list also
  // catches stray files left behind.
  QStringList entries(QChar drive, const QString& folder) const {
    return QDir(drives_.host(drive, folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
};

}  // namespace

TEST_F(FileCommandsTest, CopyAndDeleteWithoutAFileSayNoFileIsChosen) {
  quor::Form1& f = window();
  // Nothing selected, a file that is gone and a folder: each counts as no file for both commands,
  // which stop before any dialog or question.
  for (const QString& selected : {QString(), QString("c:\\docs\\gone.txt"), QString("c:\\docs")}) {
    shared_.SelFile = selected;
    script_.clearTranscript();
    f.CopyF();
    f.DelF();
    EXPECT_EQ(script_.messages(), QStringList({kNoFile, kNoFile})) << selected.toStdString();
    EXPECT_EQ(script_.transcript()[0].title, "Quor");
  }
}

TEST_F(FileCommandsTest, TheIniAndBatBanMatchesOnlyExactCase) {
  const struct {
    const char* name;
    bool banned;
  } rows[] = {{"setup.ini", true}, {"SETUP.INI", true}, {"setup.Ini", false},
              {"run.bat", true},   {"RUN.BAT", true},   {"run.Bat", false}};
  // The six names differ partly in case alone, so they need a file system that keeps such names
  // apart.
  for (const auto& row : rows) drives_.write(u'c', QString("docs/") + row.name, "x");
  openFolder("c:\\docs");
  for (const auto& row : rows) {
    select(row.name);
    // A target is queued only for the names that may be copied; a banned one is refused before the
    // dialog opens.
    if (!row.banned) script_.choose(QString("d:\\copied"));
    window().CopyF();
    if (row.banned) {
      EXPECT_EQ(script_.messages(),
                QStringList({QStringLiteral("そのファイルはコピー禁止になっています")}))
          << row.name;
    } else {
      EXPECT_EQ(drives_.read(u'd', "copied"), "x") << row.name;
      // The target goes away after each row, or the next copy would meet the overwrite question,
      // for which no answer is queued.
      QFile::remove(drives_.host(u'd', "copied"));
    }
  }
  // With the menu item unchecked, the name refused above is copied like any other.
  window().InBaNotD.setChecked(false);
  select("setup.ini");
  script_.choose(QString("d:\\copied"));
  window().CopyF();
  EXPECT_EQ(drives_.read(u'd', "copied"), "x");
}

TEST_F(FileCommandsTest, CopyAsksItsDialogAndBeforeReplacing) {
  quor::Form1& f = window();
  select("a.txt");
  script_.choose(QString("d:\\new.txt"));
  f.CopyF();
  EXPECT_EQ(drives_.read(u'd', "new.txt"), "alpha");
  ASSERT_EQ(script_.transcript().size(), 1u);  // no message on success
  const ShownBox& dialog = script_.transcript()[0];
  EXPECT_EQ(dialog.kind, ShownBox::Save);
  EXPECT_EQ(dialog.prompt, QStringLiteral("コピー作成"));
  EXPECT_EQ(dialog.style, forms::cdlOFNHideReadOnly);
  EXPECT_EQ(dialog.defaultText, QString());
  EXPECT_FALSE(f.PR.CancelError);

  // Onto an existing file: asked first; No keeps it.
  script_.clearTranscript();
  // Refusing to replace ends in the same message as cancelling the dialog itself, further down.
  script_.choose(QString("c:\\docs\\b.txt")).answer(forms::vbNo);
  f.CopyF();
  EXPECT_EQ(drives_.read(u'c', "docs/b.txt"), "beta");
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral("c:\\docs\\b.txtはすでに存在します。\r\n置き換えますか？"),
                         kCancelled}));
  script_.clearTranscript();
  script_.choose(QString("c:\\docs\\b.txt")).answer(forms::vbYes);
  f.CopyF();
  EXPECT_EQ(drives_.read(u'c', "docs/b.txt"), "alpha");

  script_.clearTranscript();
  script_.choose(std::nullopt);
  f.CopyF();
  EXPECT_EQ(script_.messages(), QStringList({kCancelled}));

  script_.clearTranscript();
  // The missing folders are not made on the way; the copy fails and says so.
  script_.choose(QString("d:\\no\\such\\folder.txt"));
  f.CopyF();
  EXPECT_EQ(script_.messages(), QStringList({kCopyFailed}));
}

TEST_F(FileCommandsTest, TheSameFileUnderAnotherSpellingOrThroughALinkIsNotCopiedOntoItself) {
  // The alias on d: leads to the source file, so comparing the paths as text would not find that
  // they are one file.
  ASSERT_EQ(symlink(QFile::encodeName(drives_.host(u'c', "docs/a.txt")).constData(),
                    QFile::encodeName(drives_.host(u'd', "alias.txt")).constData()),
            0);
  select("a.txt");
  for (const char* target : {"c:\\docs\\a.txt", "C:\\DOCS\\A.TXT", "d:\\alias.txt"}) {
    script_.clearTranscript();
    // No overwrite answer is queued: the check for the same file comes before that question,
    // though the target exists each time.
    script_.choose(QString(target));
    window().CopyF();
    EXPECT_EQ(script_.messages(), QStringList({kSameName})) << target;
  }
  EXPECT_EQ(drives_.read(u'c', "docs/a.txt"), "alpha");
  // The link must still be a link, not replaced by a copy of the file it leads to.
  EXPECT_TRUE(QFileInfo(drives_.host(u'd', "alias.txt")).isSymLink());
}

TEST_F(FileCommandsTest, DeleteAsksThenRemovesReportsAndShowsTheFirstFile) {
  quor::Form1& f = window();
  select("b.txt");
  const QString question = QStringLiteral("c:\\docs\\b.txtを削除します\r\nよろしいですか？");
  // No leaves the file and says so; the same question is then answered Yes, to compare both ways
  // from one selection.
  script_.answer(forms::vbNo);
  f.DelF();
  EXPECT_EQ(script_.messages(), QStringList({question, QStringLiteral("削除を取り消しました")}));
  EXPECT_EQ(drives_.read(u'c', "docs/b.txt"), "beta");
  EXPECT_EQ(script_.transcript()[0].style, forms::vbYesNo);

  script_.clearTranscript();
  script_.answer(forms::vbYes);
  f.DelF();
  EXPECT_FALSE(QFileInfo::exists(drives_.host(u'c', "docs/b.txt")));
  EXPECT_EQ(script_.messages(),
            QStringList({question, QStringLiteral("c:\\docs\\b.txtを削除しました")}));
  // Two files were listed, so one remains; it becomes the selection and its text the preview,
  // without the user choosing it.
  EXPECT_EQ(f.File1.ListCount(), 1);
  EXPECT_EQ(f.File1.ListIndex(), 0);
  EXPECT_EQ(shared_.SelFile, "c:\\docs\\a.txt");
  EXPECT_EQ(f.RT.Text(), "alpha");
}

TEST_F(FileCommandsTest, NewFolderOnceThenExistsAndBadNamesAreRefused) {
  quor::Form1& f = window();
  script_.input(QString("abc"));
  f.makedir_Click();
  EXPECT_TRUE(QFileInfo(drives_.host(u'c', "docs/abc")).isDir());
  ASSERT_EQ(script_.transcript().size(), 1u);
  EXPECT_EQ(script_.transcript()[0].prompt, QStringLiteral("新しいフォルダ名を入力してください"));
  EXPECT_EQ(script_.transcript()[0].title, QStringLiteral("フォルダの作成"));
  EXPECT_EQ(f.Dir1.ListCount(), 1);  // the folder list read its folder again

  script_.clearTranscript();
  script_.input(QString("abc"));
  f.makedir_Click();
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral("c:\\docs\\abcはすでに存在しています")}));

  // A separator or two dots could put the folder outside the one shown, as ..\x would make c:\x. A
  // name of blanks alone is refused too.
  for (const char* bad : {"..\\x", "a\\b", "a/b", "..", "   "}) {
    script_.clearTranscript();
    script_.input(QString(bad));
    f.makedir_Click();
    ASSERT_EQ(script_.messages().size(), 1) << bad;
    EXPECT_TRUE(script_.messages()[0].contains(QStringLiteral("フォルダ名に使えません"))) << bad;
  }
  script_.clearTranscript();
  script_.input(std::nullopt);  // cancel: nothing more
  f.makedir_Click();
  EXPECT_EQ(script_.transcript().size(), 1u);
  // Reading both levels shows that no refused name made a folder, neither in c:\docs nor above it.
  EXPECT_EQ(entries(u'c', ""), QStringList({"docs"}));
  EXPECT_EQ(entries(u'c', "docs"), QStringList({"a.txt", "abc", "b.txt"}));
}

TEST_F(FileCommandsTest, FolderCopyAsksForEachMissingLevelThenCopiesTheTree) {
  drives_.write(u'c', "docs/sub/deep.txt", "deep");
  const QString overwriteQuestion = QStringLiteral(
      "もし同じファイル及びフォルダがあった場合上書きしますか？（はい＝上書き許可 "
      "いいえ＝上書きしない"
      "\u3000キャンセル＝処理の取り消し）");
  quor::Form1& f = window();
  // Four answers for four boxes: the target, one Yes for d:\X, one for d:\X\Y, and one for
  // overwriting. Each missing level is asked about from the top down.
  script_.input(QString("d:\\X\\Y")).answer(forms::vbYes).answer(forms::vbYes).answer(forms::vbYes);
  f.XCopy_Click();
  EXPECT_EQ(script_.transcript()[0].defaultText, "c:\\docs");
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("d:\\Xは存在しません作成しますか？"),
                                             QStringLiteral("d:\\X\\Yは存在しません作成しますか？"),
                                             overwriteQuestion}));
  EXPECT_EQ(script_.transcript().back().style, forms::vbYesNoCancel);
  EXPECT_EQ(entries(u'd', "X/Y"), QStringList({"a.txt", "b.txt", "sub"}));
  EXPECT_EQ(drives_.read(u'd', "X/Y/sub/deep.txt"), "deep");

  // No to overwriting: the copy stops at the first file there and says so.
  drives_.write(u'd', "X/Y/a.txt", "changed");
  script_.clearTranscript();
  // Both levels exist by now, so only the overwrite question follows the target.
  script_.input(QString("d:\\X\\Y")).answer(forms::vbNo);
  f.XCopy_Click();
  EXPECT_EQ(drives_.read(u'd', "X/Y/a.txt"), "changed");
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_TRUE(script_.messages()[1].startsWith(
      QStringLiteral("c:\\docsをd:\\X\\Yにコピーできませんでした")));
  EXPECT_TRUE(
      script_.messages()[1].contains(QStringLiteral("（d:\\X\\Y\\")));  // the file met first

  // No to the first level: nothing is made.
  script_.clearTranscript();
  // One No is enough: the level below is not asked about, and the level refused is not made.
  script_.input(QString("d:\\P\\Q")).answer(forms::vbNo);
  f.XCopy_Click();
  EXPECT_EQ(script_.messages().last(), QStringLiteral("処理を取り消しました"));
  EXPECT_FALSE(QFileInfo::exists(drives_.host(u'd', "P")));

  // Cancel at the overwrite question ends silently.
  script_.clearTranscript();
  // The folder d:\X exists, so the overwrite question comes at once. Cancelling there must leave
  // only the earlier Y inside it.
  script_.input(QString("d:\\X")).answer(forms::vbCancel);
  f.XCopy_Click();
  EXPECT_EQ(script_.messages(), QStringList({overwriteQuestion}));
  EXPECT_EQ(entries(u'd', "X"), QStringList({"Y"}));
}

TEST_F(FileCommandsTest, FolderCopyIntoItsOwnTreeOrToNoPathFails) {
  quor::Form1& f = window();
  // A copy into its own source would meet its own output on the way down. It is refused before any
  // question about the missing folder, and that folder is not made.
  script_.input(QString("c:\\docs\\inner"));
  f.XCopy_Click();
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(script_.messages()[0].contains(QStringLiteral("コピーできません")));
  EXPECT_FALSE(QFileInfo::exists(drives_.host(u'c', "docs/inner")));

  // An empty answer still asks about overwriting, and the copy then fails with a word.
  script_.clearTranscript();
  // Cancelling the path box is not taken as cancelling the command: the overwrite question still
  // comes, so it needs its answer.
  script_.input(std::nullopt).answer(forms::vbYes);
  f.XCopy_Click();
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_TRUE(script_.messages()[1].contains(QStringLiteral("コピーできませんでした")));
}

TEST_F(FileCommandsTest, FolderDeleteAsksRefusesRootsAndTheProgramFolderAndKeepsLinkTargets) {
  drives_.write(u'd', "keep/kept.txt", "kept");
  drives_.write(u'c', "docs/sub/deep.txt", "deep");
  // The tree to be deleted holds a link to a folder on d:. Deleting has to remove the link itself
  // and not go through it to the files behind.
  ASSERT_EQ(symlink(QFile::encodeName(drives_.host(u'd', "keep")).constData(),
                    QFile::encodeName(drives_.host(u'c', "docs/to-keep")).constData()),
            0);
  quor::Form1& f = window();
  const QString question = QStringLiteral(
      "c:\\docsとその中のすべてのファイルとフォルダを削除します\r\nよろしいですか？");
  script_.answer(forms::vbNo);
  f.MoveFolder_Click();
  EXPECT_EQ(script_.messages(), QStringList({question}));
  // The second button is the default, so pressing Enter without reading answers No.
  EXPECT_EQ(script_.transcript()[0].style, forms::vbYesNo | forms::vbDefaultButton2);
  EXPECT_TRUE(QFileInfo::exists(drives_.host(u'c', "docs/a.txt")));

  script_.clearTranscript();
  script_.answer(forms::vbYes);
  f.MoveFolder_Click();
  EXPECT_FALSE(QFileInfo::exists(drives_.host(u'c', "docs")));
  EXPECT_EQ(drives_.read(u'd', "keep/kept.txt"), "kept");
  EXPECT_EQ(f.Dir1.Path(), "c:\\docs");  // nothing is refreshed

  // A drive root and the folders holding the program folder are refused without a question.
  drives_.mkdir(u'c', "apps/quor");
  // The program folder is moved inside drive c: so that the refusal can be tested with real
  // folders.
  qputenv("QUOR_HOME", drives_.host(u'c', "apps/quor").toLocal8Bit());
  // The loop below relies on this: if the program folder were seen elsewhere, the two paths under
  // c:\apps would not be protected and would test something else.
  ASSERT_EQ(os::AppPath(), "c:\\apps\\quor");
  // A drive root, the program folder and its parent: deleting the parent would take the program
  // folder with it, so being above it is enough to be refused. No answer is queued, as no question
  // may come.
  for (const char* folder : {"d:\\", "c:\\apps\\quor", "c:\\apps"}) {
    f.Dir1.setPath(folder);
    script_.clearTranscript();
    f.MoveFolder_Click();
    ASSERT_EQ(script_.messages().size(), 1) << folder;
    EXPECT_TRUE(script_.messages()[0].contains(QStringLiteral("削除できません")));
  }
  EXPECT_TRUE(QFileInfo::exists(drives_.host(u'd', "keep/kept.txt")));
  EXPECT_TRUE(QFileInfo::exists(drives_.host(u'c', "apps/quor")));
}

TEST_F(FileCommandsTest, FileListsWriteFullPathsInTheJapaneseCodePage) {
  drives_.write(u'c', "music/b.wav");
  // One name is not ASCII, so the bytes written show which encoding the list uses.
  drives_.write(u'c', "music/曲.mp3");
  drives_.write(u'c', "music/.hidden.mp3");
  openFolder("c:\\music");
  quor::Form1& f = window();
  script_.choose(QString("d:\\all.m3u"));
  // The first command lists the folder as it is on the disk, hidden file included; the second
  // writes only what the file list shows.
  f.DirFL_Click();
  script_.choose(QString("d:\\shown.txt"));
  f.NowFlistToFL_Click();
  const QByteArray all = "c:\\music\\.hidden.mp3\r\nc:\\music\\b.wav\r\nc:\\music\\" +
                         *os::encodeCp932(QStringLiteral("曲")) + ".mp3\r\n";
  EXPECT_EQ(drives_.read(u'd', "all.m3u"), all);
  // The expected text from b.wav on is the full list without its first line, the hidden file.
  EXPECT_EQ(drives_.read(u'd', "shown.txt"), all.mid(all.indexOf("c:\\music\\b.wav")));
  EXPECT_EQ(script_.transcript()[0].filter,
            QStringLiteral("テキストファイル(*.txt)|*.txt|オーディオリスト(*.m3u)|*.m3u"));
  EXPECT_EQ(script_.messages(), QStringList());

  // An existing file is replaced only when the user says so; an empty folder gives an empty file.
  drives_.mkdir(u'c', "empty");
  openFolder("c:\\empty");
  script_.choose(QString("d:\\all.m3u")).answer(forms::vbNo);
  f.DirFL_Click();
  EXPECT_EQ(drives_.read(u'd', "all.m3u"), all);
  script_.choose(QString("d:\\all.m3u")).answer(forms::vbYes);
  f.DirFL_Click();
  EXPECT_EQ(drives_.read(u'd', "all.m3u"), "");

  // There is no drive q: here, so the list cannot be written, and the user is told.
  script_.clearTranscript();
  script_.choose(QString("q:\\nowhere.txt"));
  f.NowFlistToFL_Click();
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(script_.messages()[0].contains(QStringLiteral("書き込めませんでした")));
}

// A name that one line cannot hold so that it finds its file again (a line end, bytes that
// are not text) is left out of the list, and the user is told.
TEST_F(FileCommandsTest, FileListsLeaveOutNamesThatALineCannotHold) {
  drives_.write(u'c', "odd/a.mp3");
  drives_.write(u'c', "odd/two\nlines.mp3");
  const QByteArray folder = QFile::encodeName(drives_.host(u'c', "odd"));
  // The byte 0xff is not valid UTF-8, so the name goes to the system call as raw bytes; a QString
  // could not carry it unchanged.
  const int fd = ::open((folder + "/bad\xff.mp3").constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  openFolder("c:\\odd");
  quor::Form1& f = window();
  script_.choose(QString("d:\\odd.m3u"));
  f.DirFL_Click();
  EXPECT_EQ(drives_.read(u'd', "odd.m3u"), "c:\\odd\\a.mp3\r\n");
  ASSERT_EQ(script_.messages().size(), 1);
  // The count covers both odd names, the one with a line end and the one with the invalid byte,
  // while a.mp3 is still written.
  EXPECT_TRUE(script_.messages()[0].startsWith(QStringLiteral("2個のファイルは")))
      << script_.messages()[0].toStdString();
}

TEST_F(FileCommandsTest, SavingTheTextPreviewWritesPlainTextAndAsksBeforeReplacing) {
  drives_.write(u'c', "docs/r.rtf", "{\\rtf1\\ansi{\\b bold} text\\par second\\par}");
  openFolder("c:\\docs");
  quor::Form1& f = window();
  // The RTF file is opened under filter 8, so that its text without the marks is what gets saved.
  f.Combo1.setListIndex(8);
  select("r.rtf");
  script_.choose(QString("d:\\saved.txt"));
  f.rtfsa_Click();
  // The paragraph mark between the lines becomes CR LF, while the one at the end adds no line end
  // to the file.
  EXPECT_EQ(drives_.read(u'd', "saved.txt"), "bold text\r\nsecond");
  EXPECT_EQ(script_.transcript()[0].prompt, QStringLiteral("RTF Menu Save txt file"));
  EXPECT_EQ(script_.transcript()[0].style, forms::cdlOFNHideReadOnly);

  drives_.write(u'd', "other.txt", "keep");
  script_.choose(QString("d:\\other.txt")).answer(forms::vbNo);
  f.rtfsa_Click();
  EXPECT_EQ(drives_.read(u'd', "other.txt"), "keep");
}

TEST_F(FileCommandsTest, FolderDeleteOfATreeHoldingAnotherDriveNamesItAndDeletesNothing) {
  drives_.write(u'c', "mnt/dd/photos/p1.txt", "photo");
  drives_.write(u'c', "mnt/own.txt", "own");
  // The files are written through c: first; d: is then pointed at mnt/dd, so deleting c:\mnt would
  // reach everything on d:.
  nestDriveD("mnt/dd");
  openFolder("c:\\mnt");
  script_.answer(forms::vbYes);
  window().MoveFolder_Click();
  // Yes was answered, and the refusal comes after it. The whole tree has to be searched before the
  // first removal, or own.txt, outside the other drive, could already be gone.
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_EQ(
      script_.messages()[1],
      QStringLiteral("c:\\mntの中に別のドライブまたはファイルシステム（d:\\）があるので削除でき"
                     "ません\r\n何も削除していません"));
  EXPECT_EQ(drives_.read(u'c', "mnt/dd/photos/p1.txt"), "photo");
  EXPECT_EQ(drives_.read(u'c', "mnt/own.txt"), "own");
}

TEST_F(FileCommandsTest, FolderDeleteAndCopyStayOffAMountedFileSystem) {
  drives_.write(u'c', "media/own.txt", "own");
  const ScratchMount usb(drives_.host(u'c', "media/usb"));
  // Mounting can need rights the test run lacks, and without a real mount the checks below would
  // have nothing to show.
  SKIP_UNLESS_MOUNTED(usb);
  // Written only after mounting: a file put there before would be hidden under the mount and not
  // belong to the other file system.
  drives_.write(u'c', "media/usb/music.mp3", "m");
  openFolder("c:\\media");
  script_.answer(forms::vbYes);
  window().MoveFolder_Click();
  ASSERT_EQ(script_.messages().size(), 2);
  // This mount has no drive letter, so the message names it by its path, where the nested drive
  // above is named d:\.
  EXPECT_TRUE(script_.messages()[1].contains(QStringLiteral("（c:\\media\\usb）")));
  EXPECT_EQ(drives_.read(u'c', "media/usb/music.mp3"), "m");
  EXPECT_EQ(drives_.read(u'c', "media/own.txt"), "own");

  // The copy leaves it out and says so.
  script_.clearTranscript();
  // The Yes makes the missing d:\X; the No refuses overwriting, which does not matter in a folder
  // just made.
  script_.input(QString("d:\\X")).answer(forms::vbYes).answer(forms::vbNo);
  window().XCopy_Click();
  EXPECT_EQ(
      script_.messages().last(),
      QStringLiteral("次のフォルダは別のドライブまたはファイルシステムなので、コピーしませんで"
                     "した\r\nc:\\media\\usb"));
  // Not even an empty usb folder may be left in the copy, as it would look like a finished one.
  EXPECT_EQ(QDir(drives_.host(u'd', "X")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"own.txt"}));
}

TEST_F(FileCommandsTest, FolderDeleteOfALinkAsksAboutTheLinkAlone) {
  drives_.write(u'd', "real/kept.txt", "kept");
  // The opened folder is itself the link here, unlike a link found inside a tree, so the question
  // has its own wording.
  ASSERT_EQ(symlink(QFile::encodeName(drives_.host(u'd', "real")).constData(),
                    QFile::encodeName(drives_.host(u'c', "via")).constData()),
            0);
  openFolder("c:\\via");
  script_.answer(forms::vbYes);
  window().MoveFolder_Click();
  EXPECT_EQ(
      script_.messages(),
      QStringList({QStringLiteral("c:\\viaはリンクです。リンクだけを削除します（リンク先のフォ"
                                  "ルダとその中のファイルは削除しません）\r\nよろしいですか？")}));
  // The link is gone and the file behind it is still there, read through d: and not through the
  // link.
  EXPECT_FALSE(QFileInfo(drives_.host(u'c', "via")).isSymLink());
  EXPECT_EQ(drives_.read(u'd', "real/kept.txt"), "kept");
}

TEST_F(FileCommandsTest, NewFolderNamesMayHoldTwoDotsInside) {
  openFolder("c:\\docs");
  // Two dots are refused only as the whole name. A test for dots anywhere in it would turn down
  // ordinary names such as v1..2.
  for (const char* name : {"v1..2", "a..b", "..x", "x.."}) {
    script_.clearTranscript();
    script_.input(QString(name));
    window().makedir_Click();
    EXPECT_EQ(script_.transcript().size(), 1u) << name;  // the input box only
    EXPECT_TRUE(QFileInfo(drives_.host(u'c', QStringLiteral("docs/") + name)).isDir()) << name;
  }
  for (const char* bad : {"..", "."}) {
    script_.clearTranscript();
    script_.input(QString(bad));
    window().makedir_Click();
    ASSERT_EQ(script_.messages().size(), 1) << bad;
    EXPECT_TRUE(script_.messages()[0].contains(QStringLiteral("フォルダ名に使えません")));
  }
}

TEST_F(FileCommandsTest, AReadOnlyFileIsNeitherDeletedNorReplaced) {
  // On POSIX systems removing a file depends on the rights of its folder, not on those of the
  // file, so the attribute has to be respected by the program itself.
  os::setAttr("c:\\docs\\b.txt", os::attrReadOnly | os::attrArchive);
  select("b.txt");
  script_.answer(forms::vbYes);
  window().DelF();
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_TRUE(script_.messages()[1].startsWith(
      QStringLiteral("c:\\docs\\b.txtを削除できませんでした\r\nアクセスが拒否されました")));
  EXPECT_EQ(drives_.read(u'c', "docs/b.txt"), "beta");

  select("a.txt");
  // Agreeing to replace the file does not lift its protection: the copy fails and the old content
  // stays.
  script_.choose(QString("c:\\docs\\b.txt")).answer(forms::vbYes);
  window().CopyF();
  EXPECT_EQ(script_.messages().last(), kCopyFailed);
  EXPECT_EQ(drives_.read(u'c', "docs/b.txt"), "beta");
}

TEST_F(FileCommandsTest, FolderInfoOnATreeWithAnUnreadableFolderSaysSoUnprivileged) {
  drives_.write(u'c', "docs/shut/secret.txt", "1234567");
  const QByteArray shut = QFile::encodeName(drives_.host(u'c', "docs/shut"));
  // With no rights at all on it, the folder is still seen by name but cannot be listed. This does
  // not hold for root, who passes such limits.
  ASSERT_EQ(chmod(shut.constData(), 0), 0);
  openFolder("c:\\docs");
  window().FoInfo_Click();
  ASSERT_EQ(script_.messages().size(), 1);
  const QString text = script_.messages()[0];
  // Nine bytes are alpha with 5 and beta with 4; the 7 bytes in the closed folder are left out of
  // the sum, as the last line of the message says.
  EXPECT_TRUE(text.contains(QStringLiteral("Size：") + quor::FSize(9))) << text.toStdString();
  EXPECT_TRUE(
      text.endsWith(QStringLiteral("Type：フォルダー\r\n（読み取れないフォルダ1個の中は含"
                                   "まれていません）")))
      << text.toStdString();
  // The rights are given back so that the scratch tree can be removed after the test.
  chmod(shut.constData(), 0755);
}
