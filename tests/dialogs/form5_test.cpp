/*
 * Drives the extension-changing form through its text boxes, check boxes and button and compares
 * three things: the files left in a test folder on drive c:, the form's two lists and the messages
 * it raised. The form is built on its first use and then kept, so typed text and box states carry
 * over within a test. Each test puts its files in place before the form that works on them is
 * built. What is on disk is read from the host folder itself, not through the form.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "dialogs/form5.h"
#include "mainwin/mainwin_fixture.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "support/qstring_printer.h"

namespace {

class ExtensionToolTest : public MainWindowTest {
 protected:
  // Load comes before the folder is set, and both happen once per form. A call after tool_.reset()
  // builds a fresh form with none of the earlier input.
  quor::Form5& tool() {
    if (!tool_) {
      tool_ = std::make_unique<quor::Form5>(window());
      tool_->Load();
      tool_->Dir1.setPath("c:\\f");
    }
    return *tool_;
  }
  void convert(const QString& from, const QString& to) {
    tool().Text1.setText(from);
    tool().Text2.setText(to);
    tool().Command1.press();
  }
  // Hidden files are included, and QDir::Name sorts with regard to letter case, capitals first:
  // "A.JPG" stands before "a.jpeg". Expected lists must be written in this order.
  QStringList onDisk() const {
    return QDir(drives_.host(u'c', "f")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  static QStringList listed(const forms::FileListBox& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
    return out;
  }
  std::unique_ptr<quor::Form5> tool_;
};

struct ConversionCase {
  QStringList before;
  const char *from, *to;
  QStringList after;
};

}  // namespace

TEST_F(ExtensionToolTest, ConvertsByTheTypedLengthOfTheOldExtension) {
  // The typed length of the old extension is cut from the end of the name and the new one added.
  // With "*" one character goes: "a.txt" becomes "a.tx" + "txt", and "b.png" becomes "b.pn" +
  // "txt". With nothing typed nothing is cut, so "noext" becomes "noexttxt".
  const ConversionCase cases[] = {
      {{"a.jpeg", "b.png", "c.jpg"}, "jpeg", "jpg", {"a.jpg", "b.png", "c.jpg"}},
      {{"A.JPEG"}, "jpeg", "jpg", {"A.jpg"}},                  // letter case only selects
      {{"a.jpeg"}, "jpeg", "", {"a."}},                        // the dot stays
      {{"noext", "a.txt"}, "", "txt", {"a.txt", "noexttxt"}},  // no extension: appended
      {{"b.png", "a.txt"}, "*", "txt", {"a.txtxt", "b.pntxt"}},
      {{"a.jpeg", "bjpeg"}, "jpeg", "jpg", {"a.jpg", "bjpeg"}},  // the dot is part of it
  };
  for (const ConversionCase& c : cases) {
    QDir(drives_.host(u'c', "f")).removeRecursively();
    for (const QString& name : c.before) drives_.write(u'c', "f/" + name);
    // A new form for each case, so no list or text of the case before remains.
    tool_.reset();
    convert(c.from, c.to);
    EXPECT_EQ(onDisk(), c.after) << c.from << " -> " << c.to;
    EXPECT_TRUE(script_.messages().isEmpty());
    // The right list shows the converted files.
    if (c.after.contains("c.jpg")) {
      EXPECT_EQ(listed(tool().File2), QStringList({"a.jpg", "c.jpg"}));
    }
  }
}

TEST_F(ExtensionToolTest, NeverReplacesAFileAndRefusesAnotherFolder) {
  drives_.write(u'c', "f/a.jpeg", "new");
  // This name and the wanted "a.jpg" differ only in letter case, which already counts as a clash.
  drives_.write(u'c', "f/A.JPG", "kept");
  drives_.write(u'c', "f/x.jpeg");
  convert("jpeg", "jpg");
  // The clash is reported and skipped; the other file is renamed.
  EXPECT_EQ(onDisk(), QStringList({"A.JPG", "a.jpeg", "x.jpg"}));
  ASSERT_EQ(script_.messages().size(), 1u);
  EXPECT_TRUE(script_.messages()[0].contains("a.jpeg → a.jpg"))
      << script_.messages()[0].toStdString();
  // Cleared so that the count after the loop is the five refusals alone, one message for each
  // name.
  script_.clearTranscript();
  for (const char* unsafe : {"..\\x", "../x", "j/p", "..", "a..b"}) {
    convert("jpeg", unsafe);
    EXPECT_EQ(onDisk(), QStringList({"A.JPG", "a.jpeg", "x.jpg"})) << unsafe;
  }
  EXPECT_EQ(script_.messages().size(), 5u);
}

TEST_F(ExtensionToolTest, AttributeBoxesDecideWhoTakesPart) {
  for (const char* n : {"f/ro.jpeg", "f/sys.jpeg", "f/.hid.jpeg", "f/plain.jpeg", "f/ro.jpg"})
    drives_.write(u'c', n);
  os::setAttr("c:\\f\\ro.jpeg", os::attrReadOnly);
  os::setAttr("c:\\f\\ro.jpg", os::attrReadOnly);
  os::setAttr("c:\\f\\sys.jpeg", os::attrSystem | os::attrArchive);
  tool().Text1.setText("jpeg");
  tool().Text2.setText("jpg");
  EXPECT_EQ(listed(tool().File1), QStringList({".hid.jpeg", "plain.jpeg", "ro.jpeg", "sys.jpeg"}));
  // Before a box is clicked only the left list shows hidden and system files.
  EXPECT_FALSE(tool().File2.Hidden());
  tool().Check1.setValue(0);
  tool().Check2.setValue(0);
  tool().Check3.setValue(0);
  EXPECT_EQ(listed(tool().File1), QStringList({"plain.jpeg"}));
  EXPECT_FALSE(tool().File2.ReadOnly());
  // "ro.jpg" ends in the new extension but is read-only, so the right list is empty.
  EXPECT_EQ(listed(tool().File2), QStringList());  // takes the left list's switches
  tool().Command1.press();
  EXPECT_EQ(onDisk(), QStringList({".hid.jpeg", "plain.jpg", "ro.jpeg", "ro.jpg", "sys.jpeg"}));
}

TEST_F(ExtensionToolTest, AFileThatHasTheNewNameAlreadyIsLeftAsItIs) {
  drives_.write(u'c', "f/b.jpg", "b");
  drives_.write(u'c', "f/a.JPG", "a");
  // Both names match "JPG" in any letter case. "b.jpg" has its target name already and must not be
  // reported as a clash with itself, and "a.JPG" changes in letter case alone.
  convert("JPG", "jpg");
  EXPECT_EQ(onDisk(), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(drives_.read(u'c', "f/b.jpg"), "b");
  EXPECT_TRUE(script_.messages().isEmpty()) << script_.messages().join("|").toStdString();
}

// Every regular file carries the archive bit: unticking the read-only box must still keep a
// file its owner may not write out of both lists and out of the conversion.
TEST_F(ExtensionToolTest, UntickedReadOnlyBoxKeepsFilesWithoutWritePermissionOut) {
  drives_.write(u'c', "f/locked.jpeg");
  drives_.write(u'c', "f/locked.jpg");
  drives_.write(u'c', "f/open.jpeg");
  // 0444 takes the write permission away directly, without os::setAttr.
  for (const char* n : {"f/locked.jpeg", "f/locked.jpg"})
    chmod(QFile::encodeName(drives_.host(u'c', n)).constData(), 0444);
  tool().Text1.setText("jpeg");
  tool().Text2.setText("jpg");
  tool().Check1.setValue(0);
  EXPECT_EQ(listed(tool().File1), QStringList({"open.jpeg"}));
  EXPECT_EQ(listed(tool().File2), QStringList());
  tool().Command1.press();
  EXPECT_EQ(onDisk(), QStringList({"locked.jpeg", "locked.jpg", "open.jpg"}));
}

TEST_F(ExtensionToolTest, RightListTakesTheHiddenSwitchWithTheOthers) {
  drives_.write(u'c', "f/.h.jpg");
  drives_.write(u'c', "f/v.jpg");
  tool().Text2.setText("jpg");
  EXPECT_EQ(listed(tool().File2), QStringList({"v.jpg"}));
  tool().Check1.setValue(0);  // any box copies all three switches
  EXPECT_EQ(listed(tool().File2), QStringList({".h.jpg", "v.jpg"}));
  tool().Check3.setValue(0);
  EXPECT_EQ(listed(tool().File2), QStringList({"v.jpg"}));
}

// A rename the folder refuses is reported, the others still done and the lists refreshed.
TEST_F(ExtensionToolTest, ARefusedRenameIsReportedUnprivileged) {
  if (geteuid() == 0) GTEST_SKIP() << "root renames in a read-only folder";
  drives_.write(u'c', "f/a.jpeg");
  const QByteArray folder = QFile::encodeName(drives_.host(u'c', "f"));
  tool().Text1.setText("jpeg");
  tool().Text2.setText("jpg");
  chmod(folder.constData(), 0555);
  tool().Command1.press();
  // Writable again before the checks, since ASSERT_EQ leaves the test at once and the folder must
  // still be removable.
  chmod(folder.constData(), 0755);
  EXPECT_EQ(onDisk(), QStringList({"a.jpeg"}));
  ASSERT_EQ(script_.messages().size(), 1u);
  const QString message = script_.messages()[0];
  EXPECT_TRUE(message.contains("a.jpeg → a.jpg : " + lang::errorText(lang::errPermissionDenied)))
      << message.toStdString();
  EXPECT_EQ(listed(tool().File1), QStringList({"a.jpeg"}));
}
