/*
 * Drops files on the main window and checks which filter, selection and preview follow. SetUp
 * shows c:\home and puts one or more files of each group in c:\other, so a drop has to change the
 * folder as well as the filter. The helper calls the form's drop handler directly, with no real
 * drag, and the tests then read the controls, the shared selection and the boxes the script
 * recorded. The form keeps its state between drops within a test, so a later drop starts from what
 * the earlier one left.
 */
#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "platform/os/fileinfo.h"
#include "support/image_bytes.h"

namespace {

// The 8 by 6 size is compared with the shown picture later, so the two have to change together.
QByteArray jpegBytes() { return testing_support::encodedImage(8, 6, qRgb(10, 120, 200), "JPEG"); }

// The main window showing c:\home under the all-files filter; drops come from c:\other.
class DropsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "home/start.txt", "start");
    drives_.write(u'c', "other/a.jpg", jpegBytes());
    drives_.write(u'c', "other/b.JPG", jpegBytes());
    drives_.write(u'c', "other/c.jpeg", jpegBytes());
    drives_.write(u'c', "other/notes.TXT", "dropped text");
    drives_.write(u'c', "other/doc.Rtf", "{\\rtf1\\ansi {\\b rich} text\\par}");
    drives_.write(u'c', "other/page.HTML", "<p>x</p>");
    drives_.write(u'c', "other/song.WMA", "not really");
    drives_.write(u'c', "other/tone.Aiff", "not really");
    drives_.write(u'c', "other/pic.png", "png as text");
    window();
    quor::DirChange(window(), "c:\\home");
    window().Combo1.setListIndex(14);
    // Boxes shown while the window was set up are forgotten, so a test counts only those of its
    // own drops.
    script_.clearTranscript();
  }
  void drop(const QStringList& files) {
    int effect = forms::vbDropEffectCopy;
    window().Form_OLEDragDrop(forms::DropData(files), effect, 1, 0, 100, 100);
  }
};

}  // namespace

TEST_F(DropsTest, APictureFromAnotherFolderSelectsFilterZeroAndShowsIt) {
  quor::Form1& f = window();
  drop({"c:\\other\\b.JPG"});
  EXPECT_TRUE(script_.messages().isEmpty());
  EXPECT_EQ(f.Combo1.ListIndex(), 0);
  EXPECT_EQ(f.Dir1.Path(), "c:\\other");
  EXPECT_EQ(f.File1.Path(), "c:\\other");
  EXPECT_EQ(f.File1.FileName(), "b.JPG");
  EXPECT_EQ(shared_.SelFile, "c:\\other\\b.JPG");
  EXPECT_EQ(f.MP.Picture().pixelSize(), QSize(8, 6));
  EXPECT_TRUE(shared_.ViewReady);
  // The tree and the caption keep the folder they showed.
  EXPECT_TRUE(f.Caption().endsWith("c:\\home"));
}

TEST_F(DropsTest, ThreeFilesOpenTheFirstAfterSayingSo) {
  quor::Form1& f = window();
  // One text file comes before two pictures: ending on filter 8 and not 0 shows that the first
  // file decides, not the larger group.
  drop({"c:\\other\\notes.TXT", "c:\\other\\a.jpg", "c:\\other\\c.jpeg"});
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral(
                "複数のファイルが読まれましたがc:\\other\\notes.TXTだけを有効とします")}));
  EXPECT_EQ(script_.transcript()[0].title, "Quor");  // the application's title
  EXPECT_EQ(f.Combo1.ListIndex(), 8);
  EXPECT_EQ(f.RT.Text(), "dropped text");
}

TEST_F(DropsTest, EachExtensionGroupInAnyCaseSelectsItsFilter) {
  quor::Form1& f = window();
  // The spellings mix upper and lower case on purpose, as in b.JPG or tone.Aiff, so a comparison
  // that minds case would pick the wrong filter.
  const struct {
    const char* file;
    int filter;
    bool located;  // the dropped file ends selected (HTML keeps the first file)
  } rows[] = {
      {"c:\\other\\a.jpg", 0, true},     {"c:\\other\\c.jpeg", 0, true},
      {"c:\\other\\doc.Rtf", 8, true},   {"c:\\other\\notes.TXT", 8, true},
      {"c:\\other\\song.WMA", 10, true}, {"c:\\other\\tone.Aiff", 10, true},
      {"c:\\other\\pic.png", 14, true},  {"c:\\other\\page.HTML", 9, false},
  };
  for (const auto& row : rows) {
    script_.clearTranscript();
    drop({row.file});
    EXPECT_TRUE(script_.messages().isEmpty()) << row.file;
    EXPECT_EQ(f.Combo1.ListIndex(), row.filter) << row.file;
    if (row.located)
      EXPECT_EQ(shared_.SelFile, row.file);
    else
      EXPECT_EQ(f.File1.ListIndex(), 0);
  }
  // The loop checked filters and selection only; these drops check the content. The RTF marks are
  // gone from the text, while the PNG, under the all-files filter, is read as plain text.
  drop({"c:\\other\\doc.Rtf"});
  EXPECT_EQ(f.RT.Text(), "rich text");
  drop({"c:\\other\\pic.png"});
  EXPECT_EQ(f.RT.Text(), "png as text");
  drop({"c:\\other\\song.WMA"});
  EXPECT_EQ(f.OPM.Caption(), "c:\\other\\song.WMA");
  EXPECT_EQ(f.NoeP.Caption(), QStringLiteral("停止"));  // plays only with the setting on
}

TEST_F(DropsTest, ABigTextIsReadOnlyAfterTheQuestion) {
  quor::Form1& f = window();
  // 99 letters and a line end are 100 bytes, and 2,000 of them make 200,000, the length expected
  // once the user says Yes.
  drives_.write(u'c', "other/big.log", (QByteArray(99, 'x') + '\n').repeated(2000));
  // No skips the reading alone: the filter and the selection still move to the dropped file, and
  // the text stays empty.
  script_.answer(forms::vbNo);
  drop({"c:\\other\\big.log"});
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(script_.messages()[0].startsWith(QStringLiteral("ファイルサイズが大きい")));
  EXPECT_EQ(f.Combo1.ListIndex(), 14);
  EXPECT_EQ(shared_.SelFile, "c:\\other\\big.log");
  EXPECT_TRUE(f.RT.Text().isEmpty());
  script_.answer(forms::vbYes);
  drop({"c:\\other\\big.log"});
  EXPECT_EQ(f.RT.Text().size(), 200000);
}

TEST_F(DropsTest, ARootFileIsFoundAndFailuresSayCommandLineOrOleError) {
  quor::Form1& f = window();
  drives_.write(u'c', "root.jpg", jpegBytes());
  // A root folder already ends in a backslash, so joining it with the name must not add a second
  // one.
  drop({"c:\\root.jpg"});
  EXPECT_EQ(shared_.SelFile, "c:\\root.jpg");
  EXPECT_FALSE(f.MP.Picture().isNull());

  // A hidden picture is not listed: the first listed file cannot be selected.
  drives_.write(u'c', "hid/.secret.jpg", jpegBytes());
  const struct {
    QStringList files;
    const char* message;
  } rows[] = {
      {{"c:\\hid\\.secret.jpg"}, "Command Line Error!"},
      {{"/not/on/a/drive.jpg"}, "Command Line Error!"},
      {{"c:\\other"}, "Command Line Error!"},  // a folder falls into the last group
  };
  // The flag has to be true again after each failure too, or a failed drop would leave the form in
  // its busy state.
  for (const auto& row : rows) {
    script_.clearTranscript();
    drop(row.files);
    EXPECT_EQ(script_.messages(), QStringList({row.message})) << row.files[0].toStdString();
    EXPECT_TRUE(shared_.ViewReady);
  }
  script_.clearTranscript();
  int effect = 0;
  // With no file list there is no path to try, which gives a message of its own instead of the
  // command line one.
  f.MP_OLEDragDrop(forms::DropData(), effect, 1, 0, 0, 0);  // a text selection, no files
  EXPECT_EQ(script_.messages(), QStringList({"OLE Command Error"}));
  EXPECT_EQ(script_.transcript()[0].title, "Quor");
  EXPECT_TRUE(shared_.ViewReady);

  // Previews work again afterwards.
  quor::DirChange(f, "c:\\home");
  f.Combo1.setListIndex(14);
  EXPECT_EQ(f.RT.Text(), "start");
}
