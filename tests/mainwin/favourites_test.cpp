/*
 * Tests the list of favourite folders: adding the current folder from the main window, and
 * ordering, deleting and opening entries in the modal dialog. The list lives in shared state as a
 * fixed array of path slots and a count of those in use, and the dialog's buttons change both at
 * once, not on closing. A hook runs the test's actions while the dialog is shown, after which the
 * slots, count and messages are compared.
 */
#include "core/navigation.h"
#include "dialogs/form2.h"
#include "mainwin_fixture.h"

namespace {

using Dialog = quor::Form2;

class FavouritesTest : public MainWindowTest {
 protected:
  // After the start-up, which begins with no favourites.
  void setFavourites(const QStringList& paths) {
    // The window has to be created first: its start-up sets the list up empty and would discard
    // paths stored earlier.
    window();
    for (int i = 0; i < paths.size(); ++i) shared_.FavPath[i] = paths[i];
    shared_.FavCount = static_cast<int>(paths.size());
  }
  // Reads just the slots below the count; what lies in later slots has to be checked separately.
  QStringList favourites() const {
    QStringList out;
    for (int i = 0; i < shared_.FavCount; ++i) out << shared_.FavPath[i];
    return out;
  }
  // Calls up the dialog and acts on it while it is shown; false when it was not shown.
  bool callUp(const std::function<void(Dialog&)>& act) {
    // Becomes true only inside the hook, so it tells a dialog that appeared from a command that
    // ended with a message.
    bool shown = false;
    forms::setModalHook([&](forms::Form& form) {
      shown = true;
      act(static_cast<Dialog&>(form));
    });
    window().CallO_Click();
    forms::setModalHook(nullptr);
    return shown;
  }
};

}  // namespace

TEST_F(FavouritesTest, AddingStoresTheCurrentFolderEachTimeYesIsAnswered) {
  drives_.mkdir(u'c', "a");
  drives_.mkdir(u'c', "b");
  quor::Form1& f = window();
  quor::DirChange(f, "c:\\a");
  // One answer for each of the three calls below. The first two store c:\a twice, since duplicates
  // are allowed, and the No leaves c:\b out.
  script_.answer(forms::vbYes).answer(forms::vbYes).answer(forms::vbNo);
  f.AddO_Click();
  f.AddO_Click();
  quor::DirChange(f, "c:\\b");
  f.AddO_Click();
  EXPECT_EQ(favourites(), QStringList({"c:\\a", "c:\\a"}));
  ASSERT_EQ(script_.transcript().size(), 3u);
  EXPECT_EQ(script_.transcript()[0].prompt,
            QStringLiteral("現在のパスをお気に入りに登録します。よろしいですか？"));
  EXPECT_EQ(script_.transcript()[0].style, forms::vbYesNo);
  EXPECT_EQ(script_.transcript()[0].title, "Quor");

  // The dialog lists them in their stored order, the duplicate too.
  QStringList listed;
  EXPECT_TRUE(callUp([&](Dialog& d) { listed = d.List1.items(); }));
  EXPECT_EQ(listed, QStringList({"c:\\a", "c:\\a"}));
}

TEST_F(FavouritesTest, AFullListIsRefusedAndKeptWhole) {
  window();
  // The count alone makes the list full; the other slots need no paths. The mark in the last slot
  // would be lost if an entry were written there.
  shared_.FavCount = quor::kFavPathSlots;
  shared_.FavPath.back() = "c:\\last";
  window().AddO_Click();  // no question: nothing could be stored
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral("お気に入りはこれ以上登録できません")}));
  EXPECT_EQ(shared_.FavCount, quor::kFavPathSlots);
  EXPECT_EQ(shared_.FavPath.back(), "c:\\last");
  EXPECT_EQ(shared_.FavPath.size(), static_cast<size_t>(quor::kFavPathSlots));
}

TEST_F(FavouritesTest, NoFavouriteShowsAMessageAndNoDialog) {
  window();
  EXPECT_FALSE(callUp([](Dialog&) {}));
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("登録されていません")}));
}

TEST_F(FavouritesTest, MovingRewritesTheSlotsAndStopsAtBothEnds) {
  setFavourites({"A", "B", "C", "D"});
  shared_.FavPath[4] = "stale";  // every slot past the list is emptied by a change
  const QString stop = QStringLiteral("これ以上移動できません");
  const QString select = QStringLiteral("選択してください");
  EXPECT_TRUE(callUp([&](Dialog& d) {
    d.Command5_Click();  // nothing selected
    // From A B C D, moving index 2 up gives A C B D with the selection following to 1. Index 0
    // cannot go up and index 3 cannot go down, which gives the two stop messages. Moving index 0
    // down then gives C A B D.
    d.List1.setListIndex(2);
    d.Command5_Click();
    EXPECT_EQ(d.List1.items(), QStringList({"A", "C", "B", "D"}));
    EXPECT_EQ(d.List1.ListIndex(), 1);
    EXPECT_EQ(shared_.FavPath[4], "");
    d.List1.setListIndex(0);
    d.Command5_Click();
    d.List1.setListIndex(3);
    d.Command4_Click();
    d.List1.setListIndex(0);
    d.Command4_Click();
    EXPECT_EQ(d.List1.ListIndex(), 1);
    d.Command2_Click();
  }));
  EXPECT_EQ(script_.messages(), QStringList({select, stop, stop}));
  EXPECT_EQ(favourites(), QStringList({"C", "A", "B", "D"}));
}

TEST_F(FavouritesTest, DeletionsStayAfterCancelAndTheLastOneLeavesAnEmptyList) {
  setFavourites({"A", "B", "C"});
  EXPECT_TRUE(callUp([&](Dialog& d) {
    d.Command3_Click();  // nothing selected
    // Removes B: C moves down into slot 1, slot 2 is emptied and the selection goes to the entry
    // before, index 0.
    d.List1.setListIndex(1);
    d.Command3_Click();
    EXPECT_EQ(d.List1.ListIndex(), 0);
    // Closing by this button does not bring B back, because the deletion has already changed the
    // shared list.
    d.Command2_Click();
  }));
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("選択してください")}));
  EXPECT_EQ(favourites(), QStringList({"A", "C"}));
  EXPECT_EQ(shared_.FavPath[2], "");

  // Slot 1 still holds a path from the first half, but the count of 1 keeps it out of the dialog.
  setFavourites({"only"});
  EXPECT_TRUE(callUp([&](Dialog& d) {
    d.List1.setListIndex(0);
    d.Command3_Click();
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(d.List1.ListIndex(), -1);
    EXPECT_TRUE(d.loaded());  // the dialog stays
  }));
  EXPECT_EQ(shared_.FavCount, 0);
  EXPECT_EQ(shared_.FavPath[0], "");
}

TEST_F(FavouritesTest, OkGoesToTheChosenFolderAndShowsTheMainWindow) {
  // The folders have to exist, or the choice would end in the message for a missing path.
  for (const char* name : {"one", "two", "three", "four", "five"}) drives_.mkdir(u'c', name);
  const QStringList five = {"c:\\one", "c:\\two", "c:\\three", "c:\\four", "c:\\five"};
  setFavourites(five);
  quor::Form1& f = window();
  EXPECT_TRUE(callUp([&](Dialog& d) {
    d.Command1_Click();  // nothing selected: the dialog stays
    EXPECT_TRUE(d.loaded());
    // Index 2 counts from zero and so means c:\three. A valid choice closes the dialog, unlike the
    // click without a selection above.
    d.List1.setListIndex(2);
    d.Command1_Click();
    EXPECT_FALSE(d.loaded());
  }));
  EXPECT_EQ(f.Dir1.Path(), "c:\\three");
  EXPECT_EQ(f.Caption(), "Quor - c:\\three");
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(favourites(), five);
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("選択してください")}));
}

TEST_F(FavouritesTest, AVanishedFolderIsReportedAndChangesNothing) {
  drives_.mkdir(u'c', "here");
  // The first path is on a drive that exists, the second on a letter without one; both must give
  // the same message.
  setFavourites({"c:\\gone", "q:\\nodrive"});
  quor::Form1& f = window();
  quor::DirChange(f, "c:\\here");
  for (int k : {0, 1}) {
    EXPECT_TRUE(callUp([&](Dialog& d) {
      d.List1.setListIndex(k);
      d.Command1_Click();
      // The dialog closes even though the folder is missing. The current folder stays, and the
      // dead entries remain in the list.
      EXPECT_FALSE(d.loaded());
    }));
  }
  EXPECT_EQ(f.Dir1.Path(), "c:\\here");
  EXPECT_EQ(script_.messages(), QStringList(2, QStringLiteral("そのパスは存在しません")));
  EXPECT_EQ(shared_.FavCount, 2);
}
