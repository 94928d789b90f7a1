// The path box, the path input command, the open command and the special folder jumps.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/navigation.h"
#include "startup_fixture.h"

namespace {

class PathBoxTest : public StartupTest {
 protected:
  void SetUp() override {
    drives_.mkdir(u'c', "Windows/System");
    drives_.mkdir(u'c', "pics/sub");
    writeBitmap("pics/a.bmp", Qt::red);
    drives_.write(u'c', "pics/.h.bmp", "x");
    drives_.write(u'c', "pics/notes.txt", "text");
    drives_.addMissingDrive(u'e');
  }
  ~PathBoxTest() override { qunsetenv("QUOR_WINDIR"); }
  quor::Form1& started() {
    quor::Form1& f = window();
    f.Combo1.setListIndex(0);  // the all-pictures filter
    script_.clearTranscript();
    return f;
  }
  void openTyped(const QString& text) {
    window().Combo2.setText(text);
    window().Combo2_Click();
  }
  const QString caption = QStringLiteral("Quor - PathDirectInput");
};

TEST_F(PathBoxTest, ParentEntryFoldersAndFiles) {
  quor::Form1& f = started();
  struct Row {
    QString from, typed, folder, file;
  } rows[] = {
      {"c:\\Windows\\System", "..", "c:\\Windows", ""},
      {"c:\\", "..", "c:\\", ""},                        // a drive root has no parent
      {"c:\\", "c:\\pics\\sub", "c:\\pics\\sub", ""},    // a list entry
      {"c:\\", "c:\\Windows\\", "c:\\Windows", ""},      // typed with its "\"
      {"c:\\", "c:\\pics\\a.bmp", "c:\\pics", "a.bmp"},  // a file: its folder, selected
      {"c:\\", "C:\\PICS\\A.BMP", "c:\\pics", ""},       // other capitals: no selection
  };
  for (const Row& r : rows) {
    quor::DirChange(f, r.from);
    openTyped(r.typed);
    EXPECT_EQ(f.Dir1.Path(), r.folder) << r.typed.toStdString();
    EXPECT_EQ(f.File1.FileName(), r.file) << r.typed.toStdString();
  }
  EXPECT_EQ(previewColour(), QColor());  // the last file was not selected
  openTyped("c:\\pics\\a.bmp");
  EXPECT_EQ(previewColour(), QColor(Qt::red));
  EXPECT_EQ(f.Dir2.Path(), "c:\\pics");
  EXPECT_TRUE(script_.transcript().empty());
}

TEST_F(PathBoxTest, WhatCannotBeOpenedIsReported) {
  quor::Form1& f = started();
  quor::DirChange(f, "c:\\pics");
  struct Row {
    QString typed, message;
  } rows[] = {
      {"c:\\nothing", QStringLiteral("c:\\nothingは存在しません")},
      {"c:\\pics\\.h.bmp", QStringLiteral("c:\\pics\\.h.bmpは存在しません")},  // hidden
      {"c:\\no\\such\\file.bmp", QStringLiteral("c:\\no\\such\\file.bmpは存在しません")},
      {"q:\\", QStringLiteral("q:\\は利用出来ない状況にあります")},    // no such drive
      {"e:\\x", QStringLiteral("e:\\xは利用出来ない状況にあります")},  // no medium
      {"", QStringLiteral("は存在しません")},
  };
  for (const Row& r : rows) {
    script_.clearTranscript();
    openTyped(r.typed);
    ASSERT_EQ(script_.transcript().size(), 1u) << r.typed.toStdString();
    EXPECT_EQ(script_.transcript()[0].prompt, r.message);
    EXPECT_EQ(script_.transcript()[0].title, caption);
    EXPECT_EQ(script_.transcript()[0].style, forms::vbOKOnly);
    EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  }
}

TEST_F(PathBoxTest, EnterOpensOnceOtherKeysOnlyEdit) {
  quor::Form1& f = started();
  quor::DirChange(f, "c:\\pics");
  auto* box = static_cast<QComboBox*>(f.Combo2.widget());
  QLineEdit* edit = box->lineEdit();
  ASSERT_NE(edit, nullptr);
  // Typed keys go to the focus widget, the box, which hands them to its edit field.
  // A list entry whose folder has gone: typed exactly as listed, Enter reports it once.
  QDir(drives_.host(u'c', "pics/sub")).removeRecursively();
  edit->clear();
  QTest::keyClicks(box, "c:\\pics\\sub");
  EXPECT_EQ(f.Combo2.Text(), "c:\\pics\\sub");  // typed, not completed
  EXPECT_TRUE(script_.transcript().empty());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("c:\\pics\\subは存在しません")}));
  int other = 'A';
  f.Combo2_KeyDown(other, 0);
  EXPECT_EQ(script_.messages().size(), 1);
  edit->clear();
  QTest::keyClicks(box, "c:\\Windows");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(f.Dir1.Path(), "c:\\Windows");
}

TEST_F(PathBoxTest, PathInputChangesOnlyTheFolderCommandsFolder) {
  quor::Form1& f = started();
  quor::DirChange(f, "c:\\pics");
  script_.input(QString("c:\\Windows"));
  f.directdir.trigger();
  ASSERT_EQ(script_.transcript().size(), 1u);
  EXPECT_EQ(script_.transcript()[0].prompt,
            QStringLiteral("パスを入力してください\r\n例：'C:\\windows\\system\\'"));
  EXPECT_EQ(script_.transcript()[0].title, "Quor");
  EXPECT_EQ(script_.transcript()[0].defaultText, "");
  EXPECT_EQ(f.Dir1.Path(), "c:\\Windows");
  EXPECT_EQ(f.Drive1.Drive().left(2), "c:");
  EXPECT_EQ(f.Caption(), "Quor - c:\\pics");  // the views keep their folder
  EXPECT_EQ(f.File1.Path(), "c:\\pics");

  script_.clearTranscript();
  // Missing folders and texts without a drive are reported; a cancel and a drive that is
  // not ready end silently.
  const QString missing = QStringLiteral("エラー　パスが見つかりません");
  for (const char* answer : {"c:\\nowhere", "foo", " "}) script_.input(QString(answer));
  script_.input(std::nullopt).input(QString("e:\\x"));
  for (int i = 0; i < 5; ++i) f.PathIn();
  EXPECT_EQ(script_.messages(), QStringList({missing, missing, missing}));
  EXPECT_EQ(f.Dir1.Path(), "c:\\Windows");
}

TEST_F(PathBoxTest, OpenCommandShowsTheChosenFile) {
  quor::Form1& f = started();
  quor::DirChange(f, "c:\\Windows");
  script_.choose(QString("c:\\pics\\A.BMP"));  // capitals differ: still found
  f.Openfile.trigger();
  ASSERT_EQ(script_.transcript().size(), 1u);
  const auto& box = script_.transcript()[0];
  EXPECT_EQ(box.kind, testing_support::ShownBox::Open);
  EXPECT_EQ(box.prompt, QStringLiteral("開く"));
  EXPECT_EQ(box.filter, QStringLiteral("すべてのピクチャファイル|") + f.File1.Pattern());
  EXPECT_EQ(box.style, 4);
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(f.File1.FileName(), "a.bmp");
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\a.bmp");
  EXPECT_EQ(previewColour(), QColor(Qt::red));
  EXPECT_FALSE(shared_.NoFileClick);
  EXPECT_EQ(box.defaultText, "");

  // The next opening starts from the name chosen last; a cancel changes nothing.
  script_.clearTranscript();
  script_.choose(std::nullopt);
  f.Openfile_Click();
  EXPECT_EQ(script_.transcript()[0].defaultText, "c:\\pics\\A.BMP");
  EXPECT_EQ(f.File1.FileName(), "a.bmp");
  EXPECT_FALSE(shared_.NoFileClick);

  // A file the filter does not list: its folder opens, nothing is shown.
  quor::DirChange(f, "c:\\Windows");
  script_.choose(QString("c:\\pics\\notes.txt"));
  f.Openfile_Click();
  EXPECT_EQ(f.Dir1.Path(), "c:\\pics");
  EXPECT_EQ(shared_.SelFile, "c:\\pics\\notes.txt");
  EXPECT_EQ(previewColour(), QColor());
  EXPECT_FALSE(shared_.NoFileClick);
}

TEST_F(PathBoxTest, SpecialFolderJumps) {
  drives_.mkdir(u'c', "Desk");
  drives_.mkdir(u'c', "Docs");
  QFile dirs(drives_.root() + "/config/user-dirs.dirs");
  dirs.open(QIODevice::WriteOnly);
  dirs.write(("XDG_DESKTOP_DIR=\"" + drives_.host(u'c', "Desk") + "\"\nXDG_DOCUMENTS_DIR=\"" +
              drives_.host(u'c', "Docs") + "\"\n")
                 .toUtf8());
  dirs.close();
  qputenv("QUOR_WINDIR", "c:\\Windows");
  quor::Form1& f = started();
  f.ToWin.trigger();
  EXPECT_EQ(f.Dir1.Path(), "c:\\Windows");
  EXPECT_EQ(f.Combo2.Text(), "c:\\Windows");

  // The desktop jump walks the tree as it stands; the documents jump reads it afresh.
  f.TV.find("c:\\")->setExpanded(true);
  drives_.mkdir(u'c', "Later");
  f.ToDesk.trigger();
  EXPECT_EQ(f.Dir1.Path(), "c:\\Desk");
  EXPECT_EQ(f.TV.find("c:\\Later"), nullptr);
  f.ToMyDoc.trigger();
  EXPECT_EQ(f.Dir1.Path(), "c:\\Docs");
  EXPECT_NE(f.TV.find("c:\\Later"), nullptr);
  EXPECT_TRUE(script_.transcript().empty());

  // A desktop outside every drive cannot be reached: the empty path names nothing.
  dirs.open(QIODevice::WriteOnly);
  dirs.write("XDG_DESKTOP_DIR=\"/nonexistent-quor-desktop\"\n");
  dirs.close();
  f.ToDesk.trigger();
  EXPECT_EQ(script_.messages(), QStringList({QStringLiteral("は存在しません")}));
  EXPECT_EQ(f.Dir1.Path(), "c:\\Docs");
}

}  // namespace
