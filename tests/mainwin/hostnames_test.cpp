// Names that are not UTF-8 beside the valid name they would read as: each row of the file list
// is its own file for the preview and the commands.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "platform/os/hostname.h"

namespace {

// Decoded as UTF-8, the stray bytes FF and FE each become U+FFFD, whose own encoding is EF BF BD.
// All three names would therefore read as the same text, and only their bytes tell them apart.
const QByteArray kNames[] = {"bad\xFF\xFE.txt", "bad\xFE\xFF.txt",
                             "bad\xEF\xBF\xBD\xEF\xBF\xBD.txt"};
// Same order as kNames: an index stands for one file in both arrays.
const QByteArray kContents[] = {"first", "second", "third"};

class HostNamesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.mkdir(u'c', "docs");
    for (int i = 0; i < 3; ++i) {
      // Created through the system call because the name has to reach the disk as these exact
      // bytes. The files must exist before DirChange below lists the folder.
      const int fd = ::open(raw(i).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, kContents[i].constData(), kContents[i].size()), kContents[i].size());
      ::close(fd);
    }
    quor::DirChange(window(), "c:\\docs");
    window().Combo1.setListIndex(14);  // all files
    script_.clearTranscript();
  }
  QByteArray raw(int i) const {
    return QFile::encodeName(drives_.host(u'c', "docs")) + '/' + kNames[i];
  }
  bool exists(int i) const { return ::access(raw(i).constData(), F_OK) == 0; }
  // Which of the three files a row of the list names.
  int fileOfRow(int row) {
    // Turns the row's text back into host bytes and looks these up in kNames. A name that matches
    // none gives 3, which is why callers check for less than 3 before using it as an index.
    const QByteArray bytes = os::encodeHostName(window().File1.List(row));
    return static_cast<int>(std::find(std::begin(kNames), std::end(kNames), bytes) -
                            std::begin(kNames));
  }
};

}  // namespace

TEST_F(HostNamesTest, EachRowPreviewsItsOwnFile) {
  quor::Form1& f = window();
  ASSERT_EQ(f.File1.ListCount(), 3);
  QList<int> files;
  for (int row = 0; row < 3; ++row) {
    const int file = fileOfRow(row);
    ASSERT_LT(file, 3) << row;
    files << file;
    f.File1.setListIndex(row);
    EXPECT_EQ(f.RT.Text(), QString::fromLatin1(kContents[file])) << row;
  }
  std::sort(files.begin(), files.end());
  // The order of the rows is not assumed. Sorted, the indices must be 0, 1, 2, so no file is
  // listed twice or left out.
  EXPECT_EQ(files, QList<int>({0, 1, 2}));
  EXPECT_TRUE(script_.messages().isEmpty()) << script_.messages().join("|").toStdString();
}

TEST_F(HostNamesTest, DeleteKeyRemovesTheRowsOwnFile) {
  quor::Form1& f = window();
  f.Show();
  QApplication::setActiveWindow(f.window());
  QList<int> removed;
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(f.File1.ListCount(), 3 - round);
    const int row = f.File1.ListCount() - 1;
    // Looked up before the key is sent, since the deletion takes the row out of the list.
    const int file = fileOfRow(row);
    ASSERT_LT(file, 3);
    f.File1.setListIndex(row);
    script_.clearTranscript();
    script_.answer(forms::vbYes);
    QTest::keyClick(f.window(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(script_.messages().size(), 2u);
    EXPECT_TRUE(script_.messages()[1].endsWith(QStringLiteral("を削除しました")))
        << script_.messages()[1].toStdString();
    // Checks all three files on disk: the one just deleted and those of earlier rounds are gone,
    // the rest remain. The current file joins removed only afterwards, hence the separate test
    // against file.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(exists(i), i != file && !removed.contains(i)) << i;
    removed << file;
  }
}
