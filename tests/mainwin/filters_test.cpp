/*
 * Chooses entries of the main window's filter box and checks what follows: the file list's
 * pattern, the visible pane, the selected path, the size label and the status line. Setting an
 * item from code raises the box's click handler, which does this work at once, so the tests can
 * compare right after it. Clearing the selection raises no click, and that case calls the handler
 * itself.
 */
#include "core/navigation.h"
#include "mainwin_fixture.h"

namespace {

class FiltersTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // 1536 bytes are exactly 1.5 KB, the figure expected in the size label. The upper-case
    // extension shows that "*.bmp" matches without regard to case.
    drives_.write(u'c', "pics/b.BMP", QByteArray(1536, 'x'));
    drives_.write(u'c', "pics/a.txt", "text");
    drives_.write(u'c', "pics/run.exe", "MZ");
    drives_.mkdir(u'c', "empty");
    window();
    quor::DirChange(window(), "c:\\pics");
  }
};

}  // namespace

// Each row of the table makes one pane visible and expects the other three hidden. The order
// matters, since every choice must also hide the pane left by the one before.
TEST_F(FiltersTest, EachBuiltInFilterSetsItsPatternsAndPane) {
  quor::Form1& f = window();
  struct Row {
    int index;
    const char* patterns;
    bool picture, text, browser, media;
  } rows[] = {
      {1, "*.bmp", true, false, false, false},
      {6, "*.txt", false, true, false, false},
      {9, "*.html;*.htm;*.hta", false, false, true, false},
      {12, "*.wav;*.mid;*.midi;*.rim", false, false, false, true},
      {14, "*.*", false, true, false, false},
  };
  for (const Row& r : rows) {
    f.Combo1.setListIndex(r.index);
    EXPECT_EQ(f.File1.Pattern(), r.patterns) << r.index;
    EXPECT_EQ(f.BP.Visible(), r.picture) << r.index;
    EXPECT_EQ(f.RT.Visible(), r.text) << r.index;
    EXPECT_EQ(f.WB1.Visible(), r.browser) << r.index;
    EXPECT_EQ(f.MCC.Visible(), r.media) << r.index;
  }
  // The programs filter leaves the panes of the previous filter.
  f.Combo1.setListIndex(12);
  // Queued beforehand, because a question raised by choosing the next filter has to be answered
  // while that call is still running.
  script_.answer(forms::vbNo);
  f.Combo1.setListIndex(13);
  EXPECT_TRUE(f.MCC.Visible());
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\run.exe");
}

// The plugin patterns are appended as they stand, so the string brings its own leading semicolon.
// They are read when the filter is chosen: choosing item 0 again, though already selected, is what
// picks up the change.
TEST_F(FiltersTest, AllPicturesAppendsThePluginPatterns) {
  quor::Form1& f = window();
  f.Combo1.setListIndex(0);
  EXPECT_EQ(f.File1.Pattern(), "*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.wmf");
  shared_.SpiExt = ";*.png;*.tif";
  f.Combo1.setListIndex(0);
  EXPECT_EQ(f.File1.Pattern(), "*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.wmf;*.png;*.tif");
}

TEST_F(FiltersTest, SizeLabelAndStatusLine) {
  quor::Form1& f = window();
  QStringList labels;
  // Records every caption, since the first of the two forms is overwritten before the call
  // returns.
  f.Bytes.Change = [&] { labels << f.Bytes.Caption(); };
  f.Combo1.setListIndex(1);
  // The click writes the FSize form, the filter change then the size label's form.
  ASSERT_GE(labels.size(), 2);
  EXPECT_EQ(labels[labels.size() - 2], " 1.5KB");
  EXPECT_EQ(labels.last(), "1.5KB");
  // The folder holds three files, but the count covers only those that match the filter.
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("c:\\pics\\b.BMP   c:\\pics内1のファイル"));
}

// Without a match the selected path falls back to the folder itself, with no backslash at the end,
// and the size is reset to zero.
TEST_F(FiltersTest, AFilterWithoutMatchingFiles) {
  quor::Form1& f = window();
  quor::DirChange(f, "c:\\empty");
  f.Combo1.setListIndex(2);
  EXPECT_EQ(f.File1.ListCount(), 0);
  EXPECT_EQ(shared_.SelFile, "c:\\empty");
  EXPECT_EQ(f.Bytes.Caption(), QStringLiteral("0ﾊﾞｲﾄ"));
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("c:\\empty   c:\\empty内0のファイル"));
}

TEST_F(FiltersTest, NoFilterSelectedFallsBackToFilterZero) {
  quor::Form1& f = window();
  f.Combo1.setListIndex(-1);  // clearing from code raises no Click
  EXPECT_TRUE(script_.messages().isEmpty());
  f.Combo1_Click();
  // Must hold before the message is read by index below.
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_EQ(script_.messages()[0], QStringLiteral("ERROR01\r\nファイルパターンに予期せぬエラーが発"
                                                  "生しました\r\nファイルパターンを初期化します"));
  EXPECT_EQ(f.Combo1.ListIndex(), 0);
}

// Items 15 and 16 stand for rows 0 and 1. Row 2 is free and ends the listing, so 15 + 2 gives 17
// items.
TEST_F(FiltersTest, UserFiltersByReadModeAndTheRebuildRule) {
  quor::Form1& f = window();
  auto& table = shared_.FilterTable;
  table[0] = {quor::FilterCell::text("Texts"), quor::FilterCell::text("*.txt"),
              quor::FilterCell::text("2")};
  table[1] = {quor::FilterCell::text("Odd"), quor::FilterCell::text("*.exe"),
              quor::FilterCell::number(7)};
  table[3] = {quor::FilterCell::text("Never"), quor::FilterCell::text("*.*"),
              quor::FilterCell::number(1)};
  f.rebuildUserFilterItems();
  ASSERT_EQ(f.Combo1.ListCount(), 17);  // rows after the first free one are not listed
  EXPECT_EQ(f.Combo1.List(15), "Texts");
  f.Combo1.setListIndex(15);
  EXPECT_EQ(f.File1.Pattern(), "*.txt");
  EXPECT_TRUE(f.WB1.Visible());  // "2" counts as the number 2
  f.Combo1.setListIndex(16);
  EXPECT_TRUE(f.WB1.Visible());  // mode 7 leaves the panes
  // A second rebuild replaces the user items instead of adding them again.
  f.rebuildUserFilterItems();
  EXPECT_EQ(f.Combo1.ListCount(), 17);
}

// With no file selected, taking the focus sets the path to the folder with a closing backslash.
// All three entries are listed, so index 2 is the last one, run.exe.
TEST_F(FiltersTest, FocusAndKeysOnTheFileList) {
  quor::Form1& f = window();
  f.Combo1.setListIndex(14);
  f.File1.setListIndex(-1);
  f.File1_GotFocus();
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\");
  EXPECT_EQ(f.STB.SimpleText(), QStringLiteral("c:\\pics\\   c:\\pics内3のオブジェクト"));
  f.File1.setListIndex(2);
  int key = forms::vbKeyDown;
  f.File1_KeyDown(key, 0);  // on the last item: shows it again, the list does not move
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\run.exe");
  EXPECT_EQ(f.File1.ListIndex(), 2);
}
