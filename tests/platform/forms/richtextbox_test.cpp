#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/richtextbox.h"
#include "platform/richtext/textbudget.h"
#include "support/temp_drives.h"

TEST(RichTextBox, AMouseReleaseOnTheTextReachesMouseUpAndNoOwnMenuShows) {
  forms::Form form;
  forms::RichTextBox rt;
  rt.create(form, 0, 0, 3000, 2000);
  form.Show();
  int button = 0;
  rt.MouseUp = [&](int b, int, double, double) { button = b; };
  // QTextEdit takes mouse input on its viewport, an inner widget, so the click has to be sent
  // there.
  QWidget* viewport = static_cast<QTextEdit*>(rt.widget())->viewport();
  QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_EQ(button, forms::vbRightButton);
  EXPECT_EQ(rt.widget()->contextMenuPolicy(), Qt::PreventContextMenu);
}

// A file of one long line, a file larger than the box can lay out, in plain text and RTF: the
// box shows the beginning, with no line longer than it lays out in an instant and no more
// text in all than its budget. A UTF-8 file cut in the middle of a character stays UTF-8.
TEST(RichTextBox, TextBeyondTheLayoutBudgetShowsWhatFits) {
  testing_support::TempDrives drives;
  const QByteArray longLine = "{\"k\":\"" + QByteArray(6'000'000, 'a') + "\"}";
  // One byte in front, so the read ends inside a character.
  const QByteArray japanese =
      "x" + QString(richtext::kMaxDocumentChars + 7, QChar(0x65E5)).toUtf8();
  const struct {
    const char* name;
    QByteArray bytes;
    int type;
    QString start;
  } cases[] = {
      {"one-line.txt", longLine, forms::rtfText, QStringLiteral("{\"k\":\"aaaa")},
      {"zeros.txt", QByteArray(20'000'000, '\0'), forms::rtfText, QString(4, QChar(0))},
      {"japanese.txt", japanese, forms::rtfText, u'x' + QString(4, QChar(0x65E5))},
      {"one-line.rtf", "{\\rtf1 " + longLine + "}", forms::rtfRTF, QStringLiteral("\"k\":\"aa")},
  };
  forms::Form form;
  forms::RichTextBox rt;
  rt.create(form, 0, 0, 6000, 4000);
  form.Show();
  for (const auto& c : cases) {
    drives.write('c', QString::fromLatin1(c.name), c.bytes);
    rt.LoadFile(QStringLiteral("c:\\") + QString::fromLatin1(c.name), c.type);
    const QTextDocument* doc = rt.editor()->document();
    qsizetype longest = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      longest = std::max<qsizetype>(longest, b.length() - 1);
    EXPECT_LE(longest, richtext::kMaxLineChars) << c.name;
    EXPECT_LE(doc->characterCount(), richtext::kMaxDocumentChars + 1) << c.name;
    EXPECT_GT(doc->characterCount(), richtext::kMaxDocumentChars / 2) << c.name;
    EXPECT_TRUE(rt.Text().startsWith(c.start)) << c.name;
  }
}
