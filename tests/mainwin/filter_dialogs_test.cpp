/*
 * Opens the filter organiser and the filter registration dialog from the main window, presses
 * their buttons from code, then compares the shared filter table, the filter box items and the
 * recorded messages. A modal dialog holds up its opener, so each test hands over its actions as a
 * function that runs while the dialog is shown, and checks the lasting results after the opener
 * has returned. The table is the common state: tests fill rows directly, the confirming button
 * writes rows back, and cancelling leaves them as they were.
 */
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "core/navigation.h"
#include "dialogs/ffledi.h"
#include "dialogs/filtermake.h"
#include "mainwin_fixture.h"

namespace {

using quor::FilterCell;

class FilterDialogsTest : public MainWindowTest {
 protected:
  // The files are written before the window is first created and the folder entered, so the file
  // list finds both of them. With every file listed, a.jpg comes first.
  void SetUp() override {
    drives_.write(u'c', "pics/a.jpg", "x");
    drives_.write(u'c', "pics/b.txt", "text");
    window();
    quor::DirChange(window(), "c:\\pics");
  }
  // Writes the row behind the window's back: the filter box does not follow until
  // rebuildUserFilterItems runs or a dialog is confirmed.
  void setRow(int row, const QString& name, const QString& patterns, const FilterCell& mode) {
    shared_.FilterTable[row] = {FilterCell::text(name), FilterCell::text(patterns), mode};
  }
  // Items 0 to 14 are the built-in filters, so table row n appears as item 15 + n and a box
  // without user filters gives an empty list.
  QStringList boxItems() {
    QStringList out;
    for (int i = 15; i < window().Combo1.ListCount(); ++i) out << window().Combo1.List(i);
    return out;
  }
  // Dialog must be the form that the given opener shows, because the cast to it is unchecked.
  template <typename Dialog>
  void whileShown(const std::function<void(Dialog&)>& act, void (quor::Form1::*open)()) {
    // The hook has to be in place before the opener is called, as the opener returns only when the
    // dialog is done. It holds act by reference, which is still valid because the hook is removed
    // before this method ends.
    forms::setModalHook([&](forms::Form& form) { act(static_cast<Dialog&>(form)); });
    (window().*open)();
    // Without this reset a later modal form would call a function whose captured references are
    // gone.
    forms::setModalHook(nullptr);
  }
  void organise(const std::function<void(quor::FFLEdi&)>& act) {
    whileShown<quor::FFLEdi>(act, &quor::Form1::FiltEdi_Click);
  }
  // Registers a filter; true when the dialog closed.
  bool registerFilter(const QString& name, const QStringList& patterns, int mode) {
    // Read inside the hook, while the dialog can still be reached, and returned afterwards. A
    // refused registration leaves the dialog loaded and so gives false.
    bool closed = false;
    whileShown<quor::FilterMake>(
        [&](quor::FilterMake& d) {
          d.Text1.setText(name);
          for (const QString& p : patterns) {
            d.Text2.setText(p);
            d.Command1_Click();
          }
          // A negative mode keeps the entry that the dialog selected itself.
          if (mode >= 0) d.Combo1.setListIndex(mode);
          d.Command3_Click();
          closed = !d.loaded();
        },
        &quor::Form1::FiltSet_Click);
    return closed;
  }
};

}  // namespace

// Row 3 is free, so listing stops after row 2 and "After a gap" never reaches the dialog. Deleting
// "Notes" moves "Media" from row 2 to row 1, and confirming rewrites the whole table from the
// dialog's lists, which is why row 4 is lost too.
TEST_F(FilterDialogsTest, OrganiserDeletesAndWritesTheRestBackAsTexts) {
  setRow(0, "Photos", "*.JPG;*.jpg;*.jpg", FilterCell::number(0));
  setRow(1, "Notes", "*.TXT;*.txt;*.txt", FilterCell::number(1));
  setRow(2, "Media", "*.WAV;*.wav;*.wav", FilterCell::text("3"));
  setRow(4, "After a gap", "*.x", FilterCell::number(2));  // not listed, gone after OK
  window().rebuildUserFilterItems();
  // Item 16 is row 1, "Notes", the very filter deleted below.
  window().Combo1.setListIndex(16);  // a user filter in use
  organise([&](quor::FFLEdi& d) {
    EXPECT_EQ(d.List1.items(), QStringList({"Photos", "Notes", "Media"}));
    EXPECT_EQ(d.List3.items(), QStringList({"0", "1", "3"}));
    EXPECT_EQ(d.List1.ListIndex(), -1);
    d.Command1_Click();  // nothing selected: nothing happens
    EXPECT_EQ(d.List1.ListCount(), 3);
    d.List1.setListIndex(1);
    d.Command1_Click();
    // The patterns list loses the same entry as the names list; the lists must stay in step, since
    // one index joins a name, its patterns and its mode.
    EXPECT_EQ(d.List2.items(), QStringList({"*.JPG;*.jpg;*.jpg", "*.WAV;*.wav;*.wav"}));
    EXPECT_EQ(d.Label2.Caption(), "*.TXT;*.txt;*.txt");  // the deleted filter's data stays
    d.Command3_Click();
  });
  const quor::FilterTable& t = shared_.FilterTable;
  // The mode went in as the number 0 and comes back as the text "0", because the rows are rebuilt
  // from list items.
  EXPECT_EQ(t[0], (quor::UserFilter{FilterCell::text("Photos"),
                                    FilterCell::text("*.JPG;*.jpg;*.jpg"), FilterCell::text("0")}));
  EXPECT_EQ(t[1].name, FilterCell::text("Media"));
  EXPECT_EQ(t[1].ReadMode, FilterCell::text("3"));
  // Row 2 was vacated by the move, row 4 lay behind the gap and row 999 is the last one. Unused
  // rows are filled with empty texts.
  for (int row : {2, 4, 999})
    EXPECT_EQ(t[row],
              (quor::UserFilter{FilterCell::text(""), FilterCell::text(""), FilterCell::text("")}))
        << row;
  EXPECT_EQ(boxItems(), QStringList({"Photos", "Media"}));
  EXPECT_EQ(window().Combo1.ListIndex(), -1);  // the chosen user filter's item went away

  // The kept rows show the same panes as before.
  window().Combo1.setListIndex(16);
  // Item 16 is now "Media", whose mode is the text "3", so the media pane shows that a text mode
  // still works as a number.
  EXPECT_TRUE(window().MCC.Visible());
}

// Edits live in the dialog's lists until they are confirmed, so clearing them all and then
// cancelling must leave the table equal to the copy taken before.
TEST_F(FilterDialogsTest, OrganiserShowsModesAndCancelKeepsEveryFilter) {
  setRow(0, "Run", "*.exe", FilterCell::text("3"));
  setRow(1, "Odd", "*.odd", FilterCell::text("7"));
  setRow(2, "Web", "*.htm", FilterCell::number(2));
  const quor::FilterTable before = shared_.FilterTable;
  organise([&](quor::FFLEdi& d) {
    d.List1.setListIndex(0);
    EXPECT_EQ(d.Label1.Caption(), QStringLiteral("実行可能型"));
    d.List1.setListIndex(1);  // no caption for that mode: the label keeps the last one
    EXPECT_EQ(d.Label1.Caption(), QStringLiteral("実行可能型"));
    EXPECT_EQ(d.Label2.Caption(), "*.odd");
    // The test never selected "Web", yet its caption is the one left on the label: clearing passes
    // through the remaining entries and shows each mode that has a caption.
    d.Command2_Click();
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(d.List3.ListCount(), 0);
    EXPECT_EQ(d.Label1.Caption(), QStringLiteral("WWWブラウザ形式"));  // the last one shown
    d.Command4_Click();
  });
  EXPECT_EQ(shared_.FilterTable, before);
}

// Confirming with empty lists still rewrites the table, but item 14 is built in, so it keeps its
// selection.
TEST_F(FilterDialogsTest, OrganiserOnAnEmptyTableLeavesTheBuiltInFilters) {
  window().Combo1.setListIndex(14);
  organise([&](quor::FFLEdi& d) {
    EXPECT_EQ(d.List1.ListCount(), 0);
    d.Command3_Click();
  });
  EXPECT_EQ(window().Combo1.ListCount(), 15);
  EXPECT_EQ(window().Combo1.ListIndex(), 14);
  EXPECT_TRUE(shared_.FilterTable[0].isFree());
}

// Each pattern is stored in upper, lower and proper case, in that order. Proper case capitalises a
// letter at the start of a word, and "*.jpg" starts with the asterisk, so its third form equals
// the second; "*.my doc" gives "*.my Doc" because only "doc" follows a space.
TEST_F(FilterDialogsTest, RegistrationStoresThreeCasesInTheFirstFreeRow) {
  window().Combo1.setListIndex(14);
  // Cleared so that the path found in it later can only come from the list being shown anew.
  shared_.SelFile.clear();
  EXPECT_TRUE(registerFilter("Photos", {"*.jpg", "*.jpeg"}, 0));
  EXPECT_EQ(shared_.FilterTable[0],
            (quor::UserFilter{FilterCell::text("Photos"),
                              FilterCell::text("*.JPG;*.jpg;*.jpg;*.JPEG;*.jpeg;*.jpeg"),
                              FilterCell::number(0)}));
  EXPECT_EQ(boxItems(), QStringList({"Photos"}));
  // The filter chosen before is chosen again and the list shown anew.
  EXPECT_EQ(window().Combo1.ListIndex(), 14);
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\a.jpg");

  for (int row = 1; row <= 4; ++row)
    setRow(row, QString("F%1").arg(row), "*.x", FilterCell::number(1));
  // Row 6 stays free. "Fifth" therefore goes to row 5, the first gap, and the box lists rows 0 to
  // 5 without reaching "Beyond".
  setRow(7, "Beyond", "*.y", FilterCell::number(1));
  EXPECT_TRUE(registerFilter("Fifth", {"*.my doc"}, -1));  // the mode the dialog opens with
  EXPECT_EQ(shared_.FilterTable[5].patterns, FilterCell::text("*.MY DOC;*.my doc;*.my Doc"));
  EXPECT_EQ(shared_.FilterTable[5].ReadMode, FilterCell::number(1));
  EXPECT_EQ(boxItems(), QStringList({"Photos", "F1", "F2", "F3", "F4", "Fifth"}));
  EXPECT_TRUE(script_.messages().isEmpty());
}

// A row counts as free by its name alone. The first call closes the dialog and stores patterns,
// but the nameless row is not listed, and the next registration overwrites it.
TEST_F(FilterDialogsTest, RegistrationWithAnEmptyNameLeavesTheRowFree) {
  EXPECT_TRUE(registerFilter("", {"*.txt"}, 1));
  EXPECT_TRUE(shared_.FilterTable[0].isFree());
  EXPECT_EQ(shared_.FilterTable[0].patterns, FilterCell::text("*.TXT;*.txt;*.txt"));
  EXPECT_TRUE(boxItems().isEmpty());
  EXPECT_TRUE(registerFilter("Named", {"*.md"}, 1));
  EXPECT_EQ(shared_.FilterTable[0].name, FilterCell::text("Named"));
}

// Covers each refusal and the message it gives. A refusal must leave both the dialog open and the
// table unchanged.
TEST_F(FilterDialogsTest, RegistrationRefusesBadPatternsAnEmptyListAndAFullTable) {
  const QString wrong = QStringLiteral("正しい入力でありません");
  const QString none = QStringLiteral("ファイルパターンを追加してください");
  const quor::FilterTable before = shared_.FilterTable;
  whileShown<quor::FilterMake>(
      [&](quor::FilterMake& d) {
        EXPECT_EQ(d.Combo1.Text(), QStringLiteral("テキスト"));
        // A pattern has to begin with a half-width "*.". The last two entries have a full-width
        // asterisk and a full-width dot, which look alike but are refused.
        for (const QString& bad :
             QStringList{"jpg", ".jpg", "", QStringLiteral("＊.jpg"), QStringLiteral("*．jpg")}) {
          d.Text2.setText(bad);
          d.Command1_Click();
        }
        EXPECT_EQ(d.List1.ListCount(), 0);
        d.Command3_Click();  // no pattern yet: refused, the dialog stays
        EXPECT_TRUE(d.loaded());
        d.Text2.setText("*.jpg");
        d.Command1_Click();
        // Duplicates are accepted, so the list grows to two equal entries.
        d.Command1_Click();  // the same pattern twice
        EXPECT_EQ(d.List1.items(), QStringList({"*.jpg", "*.jpg"}));
        EXPECT_EQ(d.Text2.Text(), "*.jpg");
        d.Command2_Click();  // nothing selected
        EXPECT_EQ(d.List1.ListCount(), 2);
        d.List1.setListIndex(0);
        d.Command2_Click();
        EXPECT_EQ(d.List1.ListCount(), 1);
        d.Command4_Click();
      },
      &quor::Form1::FiltSet_Click);
  // Five refused patterns and then one refused confirmation, in the order they happened; the
  // button presses without a selection add no message.
  EXPECT_EQ(script_.messages(), QStringList({wrong, wrong, wrong, wrong, wrong, none}));
  EXPECT_EQ(shared_.FilterTable, before);

  script_.clearTranscript();
  // Every row gets a name, as a single free one would let the registration succeed.
  for (int row = 0; row < quor::kFilterRows; ++row) setRow(row, "F", "*.f", FilterCell::number(0));
  const quor::FilterTable full = shared_.FilterTable;
  EXPECT_FALSE(registerFilter("More", {"*.m"}, 0));
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("空きがありません")}));
  EXPECT_EQ(shared_.FilterTable, full);
}

// The extension is what follows the last dot of the file name, with its case kept. Dots in folder
// names must not count: "C:\docs.old\README" has no extension and gives "*.*".
TEST(FilterPatterns, DroppedFilesProposeTheirExtension) {
  struct Row {
    const char* path;
    const char* pattern;
  } rows[] = {
      {"C:\\photos\\a.b\\IMAGE.Png", "*.Png"},
      {"C:\\docs.old\\README", "*.*"},
      {"c:\\x\\archive.tar.gz", "*.gz"},
      {"/outside/a.b/NOEXT", "*.*"},  // a host path outside every drive
  };
  for (const Row& r : rows) EXPECT_EQ(quor::proposedPattern(r.path), r.pattern) << r.path;
}

// Sends real Qt drag events to the area first, then calls the handler directly with data that
// holds no file.
TEST_F(FilterDialogsTest, ADropOnTheAreaProposesAPatternAndOtherDataIsAnError) {
  drives_.write(u'c', "in/photo.Jpeg", "x");
  whileShown<quor::FilterMake>(
      [&](quor::FilterMake& d) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(drives_.host(u'c', "in/photo.Jpeg"))});
        QWidget* area = d.Picture1.widget();
        // The enter event comes first because Qt delivers a drop only to a widget that accepted
        // the drag.
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        // Lets work queued by the drop finish before the text box is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.Text2.Text(), "*.Jpeg");
        EXPECT_EQ(d.List1.ListCount(), 0);  // proposed only

        // Data without a file list and data with an empty one are both errors. Each gives one
        // message and leaves the proposed pattern alone.
        d.Picture1_OLEDragDrop(forms::DropData());
        d.Picture1_OLEDragDrop(forms::DropData(QStringList()));
        EXPECT_EQ(d.Text2.Text(), "*.Jpeg");
        d.Command4_Click();
      },
      &quor::Form1::FiltSet_Click);
  EXPECT_EQ(script_.messages(), QStringList(2, "Command Line Error!"));
}
