#include "core/navigation.h"
#include "dialogs/ffledi.h"
#include "mainwin_fixture.h"

namespace {

using quor::FilterCell;

class FilterDialogsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "pics/a.jpg", "x");
    drives_.write(u'c', "pics/b.txt", "text");
    window();
    quor::DirChange(window(), "c:\\pics");
  }
  void setRow(int row, const QString& name, const QString& patterns, const FilterCell& mode) {
    shared_.FilterTable[row] = {FilterCell::text(name), FilterCell::text(patterns), mode};
  }
  QStringList boxItems() {
    QStringList out;
    for (int i = 15; i < window().Combo1.ListCount(); ++i) out << window().Combo1.List(i);
    return out;
  }
  template <typename Dialog>
  void whileShown(const std::function<void(Dialog&)>& act, void (quor::Form1::*open)()) {
    forms::setModalHook([&](forms::Form& form) { act(static_cast<Dialog&>(form)); });
    (window().*open)();
    forms::setModalHook(nullptr);
  }
  void organise(const std::function<void(quor::FFLEdi&)>& act) {
    whileShown<quor::FFLEdi>(act, &quor::Form1::FiltEdi_Click);
  }
};

}  // namespace

TEST_F(FilterDialogsTest, OrganiserDeletesAndWritesTheRestBackAsTexts) {
  setRow(0, "Photos", "*.JPG;*.jpg;*.jpg", FilterCell::number(0));
  setRow(1, "Notes", "*.TXT;*.txt;*.txt", FilterCell::number(1));
  setRow(2, "Media", "*.WAV;*.wav;*.wav", FilterCell::text("3"));
  setRow(4, "After a gap", "*.x", FilterCell::number(2));  // not listed, gone after OK
  window().rebuildUserFilterItems();
  window().Combo1.setListIndex(16);  // a user filter in use
  organise([&](quor::FFLEdi& d) {
    EXPECT_EQ(d.List1.items(), QStringList({"Photos", "Notes", "Media"}));
    EXPECT_EQ(d.List3.items(), QStringList({"0", "1", "3"}));
    EXPECT_EQ(d.List1.ListIndex(), -1);
    d.Command1_Click();  // nothing selected: nothing happens
    EXPECT_EQ(d.List1.ListCount(), 3);
    d.List1.setListIndex(1);
    d.Command1_Click();
    EXPECT_EQ(d.List2.items(), QStringList({"*.JPG;*.jpg;*.jpg", "*.WAV;*.wav;*.wav"}));
    EXPECT_EQ(d.Label2.Caption(), "*.TXT;*.txt;*.txt");  // the deleted filter's data stays
    d.Command3_Click();
  });
  const quor::FilterTable& t = shared_.FilterTable;
  EXPECT_EQ(t[0], (quor::UserFilter{FilterCell::text("Photos"),
                                    FilterCell::text("*.JPG;*.jpg;*.jpg"), FilterCell::text("0")}));
  EXPECT_EQ(t[1].name, FilterCell::text("Media"));
  EXPECT_EQ(t[1].ReadMode, FilterCell::text("3"));
  for (int row : {2, 4, 999})
    EXPECT_EQ(t[row],
              (quor::UserFilter{FilterCell::text(""), FilterCell::text(""), FilterCell::text("")}))
        << row;
  EXPECT_EQ(boxItems(), QStringList({"Photos", "Media"}));
  EXPECT_EQ(window().Combo1.ListIndex(), -1);  // the chosen user filter's item went away

  // The kept rows show the same panes as before.
  window().Combo1.setListIndex(16);
  EXPECT_TRUE(window().MCC.Visible());
}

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
    d.Command2_Click();
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(d.List3.ListCount(), 0);
    EXPECT_EQ(d.Label1.Caption(), QStringLiteral("WWWブラウザ形式"));  // the last one shown
    d.Command4_Click();
  });
  EXPECT_EQ(shared_.FilterTable, before);
}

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
