// Where the keyboard focus goes: into the file list without choosing a file, and back to the
// tree after it changed its nodes.
#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "core/navigation.h"
#include "startup_fixture.h"

namespace {

class FocusTest : public StartupTest {
 protected:
  void SetUp() override {
    drives_.mkdir(u'c', "pics/inner/deeper");
    writeBitmap("pics/a.bmp", Qt::red);
    writeBitmap("pics/b.bmp", Qt::green);
  }
  // The window shown and active, the all-pictures filter on c:\pics with no file chosen.
  quor::Form1& shown() {
    quor::Form1& f = window();
    f.Show();
    QApplication::setActiveWindow(f.window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Combo1.setListIndex(0);
    quor::GoPath(f, "c:\\pics");
    f.File1.setListIndex(-1);
    return f;
  }
  static QWidget* focused() { return QApplication::focusWidget(); }
};

}  // namespace

TEST_F(FocusTest, TabbingIntoTheFileListChoosesNoFile) {
  quor::Form1& f = shown();
  ASSERT_GT(f.File1.ListCount(), 0);
  for (Qt::FocusReason reason :
       {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
    f.TV.SetFocus();
    f.File1.widget()->setFocus(reason);
    ASSERT_EQ(focused(), f.File1.widget()) << reason;
    EXPECT_EQ(f.File1.ListIndex(), -1) << reason;
    EXPECT_TRUE(f.MP.Picture().isNull()) << reason;
    EXPECT_EQ(shared_.SelFile, "c:\\pics\\") << reason;  // the focus handler ran
  }
  // The first key then chooses the first file, as a list without a selection does.
  QTest::keyClick(f.File1.widget(), Qt::Key_Down);
  EXPECT_EQ(f.File1.ListIndex(), 0);
  EXPECT_EQ(previewColour(), QColor(Qt::red));
}

TEST_F(FocusTest, TheTreeKeepsTheKeyboardWhileItChangesItsNodes) {
  quor::Form1& f = shown();
  forms::Node* pics = f.TV.find("c:\\pics");
  ASSERT_NE(pics, nullptr);
  auto* tree = static_cast<QTreeWidget*>(f.TV.widget());
  const auto items = tree->findItems("pics", Qt::MatchRecursive);
  ASSERT_EQ(items.size(), 1);
  tree->setCurrentItem(items[0]);
  f.TV.SetFocus();
  const QString selected = shared_.SelFile;
  QTest::keyClick(f.TV.widget(), Qt::Key_Right);  // expands: the tree hides and shows
  ASSERT_TRUE(pics->Expanded());
  EXPECT_EQ(focused(), f.TV.widget());
  QTest::keyClick(f.TV.widget(), Qt::Key_Left);  // collapses: hides and shows again
  ASSERT_FALSE(pics->Expanded());
  EXPECT_EQ(focused(), f.TV.widget());
  EXPECT_EQ(f.File1.ListIndex(), -1);  // the file list never had the focus
  EXPECT_EQ(shared_.SelFile, selected);
  // The next key still reaches the tree.
  QTest::keyClick(focused(), Qt::Key_Right);
  EXPECT_TRUE(pics->Expanded());
}
