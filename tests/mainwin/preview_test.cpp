/*
 * Checks what the preview shows for a selected file under the built-in and user filters. A test
 * writes files, and the show helper changes the folder, picks a filter and selects a file, which
 * sets SelFile and runs the preview. The results are read from the picture, text and media
 * controls, and questions are answered by the script, so an answer must be queued before the
 * selection that asks.
 */
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "core/navigation.h"
#include "core/preview.h"
#include "mainwin_fixture.h"

namespace {

// Encodes a 6 by 4 picture of one colour in memory; the buffer writes straight into the returned
// bytes.
QByteArray imageBytes(const char* format) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The one bold word lets a test tell formatted text from the raw markup.
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} end\\par}";

class PreviewTest : public MainWindowTest {
 protected:
  void SetUp() override { window(); }
  // Shows a file of a folder under a filter.
  void show(const QString& folder, int filter, const QString& name) {
    // The order matters: the folder fills the list, the filter narrows it, and only then is the
    // name looked up. A file that is already selected is not selected again, since a second
    // preview would ask its question twice and use up another scripted answer.
    quor::Form1& f = window();
    quor::DirChange(f, folder);
    f.Combo1.setListIndex(filter);
    for (int i = 0; i < f.File1.ListCount(); ++i)
      if (f.File1.List(i) == name && f.File1.ListIndex() != i) f.File1.setListIndex(i);
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(shared_.SelFile.endsWith(name)) << shared_.SelFile.toStdString();
  }
  // Looks at the formatted fragments of the document, because the plain text does not tell whether
  // a word is bold.
  bool hasBold() {
    for (QTextBlock b = window().RT.editor()->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().fontWeight() >= QFont::Bold) return true;
    return false;
  }
};

}  // namespace

TEST_F(PreviewTest, NothingChangesWhileNotReady) {
  quor::Form1& f = window();
  // The window is created first and the flag cleared afterwards, so the direct call to ViewFile
  // meets a window that is complete but not ready.
  shared_.ViewReady = false;
  f.RT.setText("kept");
  f.setMousePointer(forms::vbDefault);
  quor::ViewFile(f);
  EXPECT_EQ(f.RT.Text(), "kept");
  EXPECT_EQ(f.MousePointer(), forms::vbDefault);
}

TEST_F(PreviewTest, AllPicturesGoesToTheLoaderByCaseSensitiveExtension) {
  drives_.write(u'c', "p/a.bmp", imageBytes("BMP"));
  drives_.write(u'c', "p/b.jpeg", imageBytes("JPEG"));
  drives_.write(u'c', "p/c.JPG", imageBytes("JPEG"));
  show("c:\\p", 0, "a.bmp");
  EXPECT_FALSE(window().MP.Picture().isNull());
  EXPECT_EQ(window().MP.Picture().pixelSize(), QSize(6, 4));
  show("c:\\p", 0, "b.jpeg");
  EXPECT_FALSE(window().MP.Picture().isNull());
  show("c:\\p", 0, "c.JPG");  // "JPG" is not in the loader's list: the plug-ins, and none is loaded
  EXPECT_TRUE(window().MP.Picture().isNull());
  show("c:\\p", 3, "c.JPG");  // the JPEG filter reads it through the loader
  EXPECT_FALSE(window().MP.Picture().isNull());
  EXPECT_EQ(window().MousePointer(), forms::vbDefault);
}

TEST_F(PreviewTest, RichTextOnlyForLowerOrUpperRtf) {
  drives_.write(u'c', "t/readme.rtf", kRtf);
  drives_.write(u'c', "t/README2.RTF", kRtf);
  // The filter lists this file too, but mixed case is neither "rtf" nor "RTF", so it is shown as
  // plain text with its markup.
  drives_.write(u'c', "t/Readme3.Rtf", kRtf);
  show("c:\\t", 7, "readme.rtf");
  EXPECT_EQ(window().RT.Text(), "plain bold end");
  EXPECT_TRUE(hasBold());
  show("c:\\t", 7, "README2.RTF");
  EXPECT_TRUE(hasBold());
  show("c:\\t", 7, "Readme3.Rtf");
  EXPECT_TRUE(window().RT.Text().startsWith("{\\rtf1"));
}

TEST_F(PreviewTest, AllFilesAsksAboveTheLimitWithTheSizeText) {
  // Lines of 100 bytes make the sizes easy to follow: 1024 lines are 102,400 bytes and raise no
  // question, 2048 lines are 204,800 bytes, shown as 200KB, and do. The limit lies between them.
  drives_.write(u'c', "big/a_small.txt", (QByteArray(99, 'a') + '\n').repeated(1024));
  drives_.write(u'c', "big/b_large.txt", (QByteArray(99, 'b') + '\n').repeated(2048));
  drives_.write(u'c', "big/c_huge.txt", (QByteArray(99, 'c') + '\n').repeated(20000));
  show("c:\\big", 14, "a_small.txt");
  EXPECT_EQ(window().RT.Text().size(), 102400);
  EXPECT_TRUE(script_.messages().isEmpty());
  script_.answer(forms::vbNo);
  show("c:\\big", 14, "b_large.txt");
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(script_.messages()[0].endsWith(QStringLiteral("読み込みますか？(200KB)")));
  EXPECT_EQ(script_.transcript()[0].title, "Quor");
  EXPECT_EQ(window().RT.Text(), "");
  script_.answer(forms::vbYes);
  window().File1.setListIndex(2);
  // 2,000,000 bytes read as 1.95MB because the size is divided by 1,024,000; a divisor of
  // 1,048,576 would give 1.91.
  EXPECT_TRUE(script_.messages().last().endsWith(QStringLiteral("(1.95MB)")));
  EXPECT_EQ(window().RT.Text().size(), 2000000);
}

TEST_F(PreviewTest, ProgramsAskBeforeStarting) {
  drives_.write(u'c', "bin/tool.exe", "MZ");
  // The answer is No, so the test file is never started.
  script_.answer(forms::vbNo);
  show("c:\\bin", 13, "tool.exe");
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_EQ(script_.messages()[0], QStringLiteral("c:\\bin\\tool.exeを実行しますか？"));
  EXPECT_EQ(window().MousePointer(), forms::vbDefault);
}

TEST_F(PreviewTest, MediaOpensAndPlaysByTheSetting) {
  drives_.write(u'c', "m/a.wav", "RIFF0000WAVE");
  show("c:\\m", 12, "a.wav");
  EXPECT_EQ(window().NoeP.Caption(), QStringLiteral("停止"));
  EXPECT_TRUE(window().Command4.Enabled());
  EXPECT_TRUE(window().Command5.Enabled());
  EXPECT_EQ(window().OPM.Caption(), "c:\\m\\a.wav");
  // Checking the boxes does not touch the open file here; ViewFile is called again to open it with
  // the new settings. The caption tells the state, so it goes from stopped to playing.
  window().SetAuD.setChecked(true);
  window().SetAuRepD.setChecked(true);
  quor::ViewFile(window());
  EXPECT_EQ(window().NoeP.Caption(), QStringLiteral("再生"));
  EXPECT_EQ(window().Check1.Value(), 1);
}

TEST_F(PreviewTest, UserFiltersFollowTheirReadMode) {
  drives_.write(u'c', "u/a.bmp", imageBytes("BMP"));
  drives_.write(u'c', "u/b.png", imageBytes("PNG"));
  auto& table = shared_.FilterTable;
  // The built-in filters take entries 0 to 14 of the box, so row 0 of the table becomes entry 15
  // and row 1 entry 16.
  table[0] = {quor::FilterCell::text("Pics"), quor::FilterCell::text("*.bmp;*.png"),
              quor::FilterCell::number(0)};
  table[1] = {quor::FilterCell::text(quor::allFilesCaption()), quor::FilterCell::text("*.bmp"),
              quor::FilterCell::number(2)};
  // The box does not follow the table by itself; it has to be rebuilt after the rows are changed.
  window().rebuildUserFilterItems();
  show("c:\\u", 15, "a.bmp");
  EXPECT_FALSE(window().MP.Picture().isNull());
  EXPECT_TRUE(window().MP.Visible());
  show("c:\\u", 15, "b.png");  // the loader only: PNG is a plug-in format
  EXPECT_TRUE(window().MP.Picture().isNull());
  show("c:\\u", 16, "a.bmp");  // named like the all-files filter: shown as text
  // The caption wins over the read mode 2 of the row. "BM" is how a bitmap file begins, so the raw
  // bytes are on show.
  EXPECT_TRUE(window().RT.Text().startsWith("BM"));
}

TEST_F(PreviewTest, NoFilterClearsAndRewritesCaptionAndInfo) {
  drives_.write(u'c', "n/a.txt", "x");
  quor::Form1& f = window();
  quor::DirChange(f, "c:\\n");
  f.RT.setText("old");
  f.YS.setMax(100);
  f.YS.setValue(50);
  f.Combo1.setListIndex(14);
  f.setCaption("other");
  // No selection in the filter box (set without its handler): the preview shows nothing.
  f.Combo1.Click = nullptr;
  f.Combo1.setListIndex(-1);
  // Set once more because selecting filter 14 has previewed a file in between and replaced the
  // first text.
  f.RT.setText("old");
  quor::ViewFile(f);
  EXPECT_EQ(f.RT.Text(), "");
  EXPECT_EQ(f.Caption(), "Quor - c:\\n");
  EXPECT_EQ(f.YS.Value(), 0);
}
