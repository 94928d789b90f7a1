// The real message and input boxes and the toolkit's dialogs speak Japanese whatever the
// locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/drivefiledialog.h"
#include "platform/forms/qtprompter.h"
#include "platform/forms/translations.h"
#include "platform/lang/error.h"
#include "platform/os/curdir.h"
#include "support/temp_drives.h"

TEST(QtPrompter, StandardButtonsReadJapaneseAndGiveTheirAnswers) {
  forms::QtPrompter prompter;
  struct Row {
    int style;
    // A text that is on none of the buttons makes the timer close the box instead, as in the last
    // row, where closing must count as vbCancel.
    QString press;
    QStringList buttons;
    int answer;
  } rows[] = {
      {forms::vbOKOnly, "OK", {"OK"}, forms::vbOK},
      {forms::vbOKCancel, "キャンセル", {"OK", "キャンセル"}, forms::vbCancel},
      {forms::vbAbortRetryIgnore, "再試行", {"中止", "再試行", "無視"}, forms::vbRetry},
      {forms::vbYesNoCancel, "いいえ", {"はい", "いいえ", "キャンセル"}, forms::vbNo},
      {forms::vbYesNo, "はい", {"はい", "いいえ"}, forms::vbYes},
      {forms::vbRetryCancel, "中止", {"再試行", "キャンセル"}, forms::vbCancel},  // closed
  };
  for (const Row& r : rows) {
    QStringList texts;
    // msgBox blocks until the box is answered, so the action is queued beforehand and runs inside
    // the box's own event loop. The reference to texts stays valid because msgBox returns within
    // the same pass of the loop.
    QTimer::singleShot(0, [&texts, press = r.press] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QPushButton* chosen = nullptr;
      for (QPushButton* b : box->findChildren<QPushButton*>()) {
        texts << b->text();
        if (b->text() == press) chosen = b;
      }
      // close() returns bool and click() returns void, so the cast gives both branches the same
      // type.
      chosen ? chosen->click() : (void)box->close();
    });
    const int answer = prompter.msgBox("prompt", r.style, "Quor");
    // Both lists are sorted, so the test fixes which buttons appear but not their order.
    texts.sort();
    QStringList expected = r.buttons;
    expected.sort();
    EXPECT_EQ(texts, expected) << r.style;
    EXPECT_EQ(answer, r.answer) << r.style;
  }
}

TEST(QtPrompter, InputBoxButtonsAndTheFileDialogReadJapanese) {
  forms::QtPrompter prompter;
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    for (QPushButton* b : box->findChildren<QPushButton*>()) texts << b->text();
    box->close();
  });
  // Closing the box gives nullopt, which a caller can tell apart from an empty entry.
  EXPECT_EQ(prompter.inputBox("prompt", "Quor", "x", false), std::nullopt);
  texts.sort();
  EXPECT_EQ(texts, QStringList({"OK", "キャンセル"}));

  // Installed before the dialog is built, so that its buttons get their texts from the
  // translations.
  ASSERT_TRUE(forms::installJapaneseTranslations());
  QFileDialog files;
  // A native dialog would have no Qt buttons for findChildren to find.
  files.setOption(QFileDialog::DontUseNativeDialog);
  files.setAcceptMode(QFileDialog::AcceptOpen);
  QStringList buttons;
  for (QPushButton* b :
       files.findChildren<QDialogButtonBox*>().value(0)->findChildren<QPushButton*>())
    buttons << b->text();
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(',').toStdString();
}

TEST(QtPrompter, NameFiltersShowEachPatternOnce) {
  // The filter string alternates names and patterns between bars, so these four parts make two
  // entries. Names that already show their pattern stay as they are.
  EXPECT_EQ(forms::qtNameFilters("テキストファイル(*.txt)|*.txt|オーディオリスト(*.m3u)|*.m3u"),
            QStringList({"テキストファイル(*.txt)", "オーディオリスト(*.m3u)"}));
  // A name without its patterns gets them, ";" lists as the dialog reads them.
  EXPECT_EQ(forms::qtNameFilters("すべてのピクチャファイル|*.bmp;*.gif"),
            QStringList({"すべてのピクチャファイル (*.bmp *.gif)"}));
  // The first name shows its own patterns, so only the semicolons turn into spaces. The second
  // shows *.txt while its pattern is *.bmp, so the real pattern is appended.
  EXPECT_EQ(forms::qtNameFilters("画像(*.bmp;*.gif)|*.bmp;*.gif|他(*.txt)|*.bmp"),
            QStringList({"画像(*.bmp *.gif)", "他(*.txt) (*.bmp)"}));
}

TEST(DriveFileDialog, TakesDrivePathsAndRefusesWhatNoDriveHolds) {
  testing_support::TempDrives drives("cd");
  drives.addMissingDrive(u'e');
  drives.mkdir(u'c', "docs/sub");
  forms::DriveFileDialog save(nullptr, "コピー作成", true);
  os::setDriveCurrentFolder("c:\\docs");
  save.startIn(QString());  // no folder of its own: the current folder
  EXPECT_EQ(forms::shownPath(save.directory().absolutePath()), "c:\\docs");
  save.startIn("d:\\");
  EXPECT_EQ(forms::shownPath(save.directory().absolutePath()), "d:\\");
  // The relative rows below depend on this folder: "sub\copy.txt" means c:\docs\sub\copy.txt,
  // while "\copy.txt" lies in the root of c:.
  save.startIn("c:\\docs");
  struct Row {
    // An empty refusal means that the name is accepted; otherwise it is the message expected for
    // the user.
    QString typed, refusal;
  } rows[] = {
      {"c:\\docs\\copy.txt", ""},
      {"D:\\NEW.txt", ""},
      {"sub\\copy.txt", ""},  // below the dialog's folder
      {"\\copy.txt", ""},     // from the drive's root
      {"e:\\x.txt", "e:\\x.txt\n" + lang::errorText(lang::errDiskNotReady)},
      {drives.root() + "/outside.txt", "このフォルダはドライブの外にあるため保存できません。"},
      {drives.host(u'c', "docs/plain.txt"), ""},  // a host path inside a drive
  };
  for (const Row& r : rows) {
    save.selectFile(r.typed);
    EXPECT_EQ(save.refusalOf(r.typed), r.refusal) << r.typed.toStdString();
  }
  // A typed drive path to a folder enters it, and the name box is emptied for a name.
  save.show();
  // Qt's own file dialog gives its widgets the object names used here and for the look-in list.
  // The null checks stop the test if a name no longer matches.
  auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText("c:\\docs\\SUB");
  // QFileDialog declares accept() protected, so it is invoked by name through the meta-object.
  QMetaObject::invokeMethod(&save, "accept");
  // The folder was typed as "SUB" but is reported under its stored name, "sub".
  EXPECT_EQ(forms::shownPath(save.directory().absolutePath()), "c:\\docs\\sub");
  EXPECT_EQ(name->text(), "");
  EXPECT_TRUE(save.isVisible());
  // Its look-in list offers the folders on the way there, by drive path, and no host folder.
  auto* lookIn = save.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
  ASSERT_NE(lookIn, nullptr);
  // Qt fills this list when the popup opens, so the rows are read between showPopup and hidePopup.
  lookIn->showPopup();
  auto* popupRows = qobject_cast<QListView*>(lookIn->view());
  ASSERT_NE(popupRows, nullptr);
  QStringList offered;
  for (int row = 0; row < lookIn->count(); ++row)
    if (!popupRows->isRowHidden(row) && lookIn->itemData(row, Qt::UserRole + 1).isValid())
      offered << forms::shownPath(lookIn->itemText(row));
  lookIn->hidePopup();
  // The order runs from the current folder up to the drive's root. Further rows may follow; the
  // loop below requires only that they too lie on c:.
  EXPECT_EQ(offered.mid(0, 3), QStringList({"c:\\docs\\sub", "c:\\docs", "c:\\"}));
  for (const QString& folder : offered)
    EXPECT_TRUE(folder.startsWith("c:")) << folder.toStdString();
  save.hide();
  // The same outside file is refused here with a text about opening, not saving, since the last
  // argument is false.
  forms::DriveFileDialog open(nullptr, "開く", false);
  open.selectFile(drives.root() + "/outside.txt");
  EXPECT_EQ(open.refusalOf(drives.root() + "/outside.txt"),
            "このファイルはドライブの外にあるため開けません。");
  EXPECT_EQ(forms::shownPath("/"), "/");  // no drive holds the host root here
}
