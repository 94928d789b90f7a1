/*
 * Prints the previewed picture or text to PDF files and checks the printer dialog, the page count
 * and the messages. The fixture opens a folder with one file per pane, a test picks the pane
 * through its filter, queues the answer to the dialog and then starts the print. The script's
 * transcript shows which boxes came up and with which flags.
 */
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

#include "core/navigation.h"
#include "mainwin_fixture.h"
#include "support/image_bytes.h"
#include "support/scripted_prompter.h"

using testing_support::ShownBox;

namespace {

// Counts page objects in the raw bytes. The character after "/Page" is part of each pattern, so
// the page tree's "/Type /Pages" is not counted.
int pdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                          pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

class PrintingTest : public MainWindowTest {
 protected:
  void SetUp() override {
    drives_.write(u'c', "p/pic.jpg",
                  testing_support::encodedImage(64, 48, qRgb(200, 20, 20), "JPEG"));
    drives_.write(u'c', "p/note.txt", "first line\r\nsecond line\r\n");
    drives_.write(u'c', "p/tone.wav", "RIFF");
    drives_.mkdir(u'c', "out");
    window();
    quor::DirChange(window(), "c:\\p");
    // The printer object is shared by the module and outlives a test, so the file name chosen in
    // the test before is cleared.
    testing_support::modulePrinter().setOutputFileName(QString());
  }
  void showFilter(int filter) {
    window().Combo1.setListIndex(filter);
    // Boxes shown while the filter changed are dropped, so element 0 of the transcript belongs to
    // the print that follows.
    script_.clearTranscript();
  }
};

}  // namespace

TEST_F(PrintingTest, APictureAndATextPrintToAOnePagePdf) {
  quor::Form1& f = window();
  showFilter(3);  // JPEG
  ASSERT_FALSE(f.MP.Picture().isNull());
  script_.choose(QString("c:\\out\\picture.pdf"));
  f.pri_Click();
  const QByteArray picture = drives_.read(u'c', "out/picture.pdf");
  EXPECT_TRUE(picture.startsWith("%PDF"));
  EXPECT_EQ(pdfPages(picture), 1);
  ASSERT_EQ(script_.transcript().size(), 1u);
  EXPECT_EQ(script_.transcript()[0].kind, ShownBox::Printer);

  showFilter(6);  // text
  // The CRLF line ends of the file arrive in the text box as single line feeds.
  ASSERT_EQ(f.RT.Text(), "first line\nsecond line\n");
  script_.choose(QString("c:\\out\\text.pdf"));
  f.PrintF();
  EXPECT_EQ(script_.transcript()[0].style, forms::cdlPDReturnDC | forms::cdlPDNoPageNums);
  const QByteArray text = drives_.read(u'c', "out/text.pdf");
  EXPECT_TRUE(text.startsWith("%PDF"));
  EXPECT_EQ(pdfPages(text), 1);

  // With a selection the dialog is told so.
  QTextCursor cursor = f.RT.editor()->textCursor();
  cursor.setPosition(0);
  // Moving to 5 with the anchor kept at 0 selects the word "first".
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  f.RT.editor()->setTextCursor(cursor);
  script_.clearTranscript();
  script_.choose(QString("c:\\out\\selection.pdf"));
  f.PrintF();
  EXPECT_EQ(script_.transcript()[0].style,
            forms::cdlPDReturnDC | forms::cdlPDNoPageNums | forms::cdlPDSelection);
  // Size stands in for content: one word must give a smaller file than both lines.
  EXPECT_LT(drives_.read(u'c', "out/selection.pdf").size(), text.size());
}

TEST_F(PrintingTest, CancelEmptyPictureOtherPanesAndFailures) {
  quor::Form1& f = window();
  showFilter(3);
  // No value means the dialog is cancelled, which ends the print without a message.
  script_.choose(std::nullopt);
  f.PrintF();
  EXPECT_TRUE(script_.messages().isEmpty());

  f.MP.setPicture(gdi::Picture());  // the frame shown, but empty: the dialog, and no job
  script_.choose(QString("c:\\out\\empty.pdf"));
  f.PrintF();
  EXPECT_EQ(drives_.read(u'c', "out/empty.pdf"), "<missing>");

  showFilter(10);  // the media panel
  f.PrintF();
  EXPECT_EQ(script_.messages(),
            QStringList({QStringLiteral("error そのタイプは、印刷コマンドの実行はできません")}));

  showFilter(6);
  // The dialog is accepted, but the folder does not exist, so the failure comes from the print job
  // and must be reported.
  script_.choose(QString("c:\\no\\such\\folder.pdf"));
  f.PrintF();
  ASSERT_EQ(script_.messages().size(), 1);
  EXPECT_TRUE(script_.messages()[0].startsWith(QStringLiteral("印刷できませんでした")));
}
