// A copy that runs out of room says so, naming the file it stopped at.
#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "support/filled_disk.h"

namespace {

// The letters "cd" give the test two drives, so the copy can go from c: to a d: whose folder is
// the full disk.
class FullDiskMessagesTest : public MainWindowTest {
 protected:
  FullDiskMessagesTest() : MainWindowTest(QStringLiteral("cd")) {}
};

}  // namespace

TEST_F(FullDiskMessagesTest, AFolderCopyOntoAFullDiskSaysTheDiskIsFull) {
  drives_.write(u'c', "docs/a.txt", "alpha");
  testing_support::FilledDisk disk(drives_.host(u'd', "full"));
  if (!disk.mounted()) GTEST_SKIP() << "mounting a file system is not allowed here";
  disk.fill();
  quor::Form1& f = window();
  quor::DirChange(f, "c:\\docs");
  script_.clearTranscript();
  // Both replies are queued before XCopy_Click asks for them. The transcript then holds two
  // messages, with the failure as the second.
  script_.input(QString("d:\\full")).answer(forms::vbYes);
  f.XCopy_Click();
  ASSERT_EQ(script_.messages().size(), 2);
  EXPECT_EQ(script_.messages()[1],
            QStringLiteral("c:\\docsをd:\\fullにコピーできませんでした\r\n"
                           "ディスクの空き容量が不足しています（d:\\full\\a.txt）"));
}
