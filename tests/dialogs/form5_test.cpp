/*
 * Drives the extension tool through its own controls on files in c:\f. A test writes files, types
 * the old and the new extension and presses the button, then compares the folder on disk, the two
 * file lists and the scripted messages. The left list holds the files that take part, and the
 * right list shows those with the new extension.
 */
#include <QDir>
#include <QFile>

#include "dialogs/form5.h"
#include "mainwin/mainwin_fixture.h"
#include "platform/os/fileinfo.h"
#include "support/qstring_printer.h"

namespace {

class ExtensionToolTest : public MainWindowTest {
 protected:
  // Made on first use, so files written before that call are there when Dir1 is pointed at the
  // folder.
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
  // Reads the disk directly, so the result does not depend on the tool's lists. The order is by
  // character code, which puts A.JPG before a.jpeg.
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
  // As many characters as were typed are cut from the end of the name, then the new text is added.
  // "jpeg" cuts four, so a.jpeg becomes "a." and then a.jpg; "*" cuts just one, so b.png becomes
  // "b.pn" and then b.pntxt.
  const ConversionCase cases[] = {
      {{"a.jpeg", "b.png", "c.jpg"}, "jpeg", "jpg", {"a.jpg", "b.png", "c.jpg"}},
      {{"A.JPEG"}, "jpeg", "jpg", {"A.jpg"}},                  // letter case only selects
      {{"a.jpeg"}, "jpeg", "", {"a."}},                        // the dot stays
      {{"noext", "a.txt"}, "", "txt", {"a.txt", "noexttxt"}},  // no extension: appended
      {{"b.png", "a.txt"}, "*", "txt", {"a.txtxt", "b.pntxt"}},
  };
  for (const ConversionCase& c : cases) {
    QDir(drives_.host(u'c', "f")).removeRecursively();
    for (const QString& name : c.before) drives_.write(u'c', "f/" + name);
    // The next call to tool() builds a new form, which reads the folder with this case's files.
    tool_.reset();
    convert(c.from, c.to);
    EXPECT_EQ(onDisk(), c.after) << c.from << " -> " << c.to;
    EXPECT_TRUE(script_.messages().isEmpty());
    // The right list shows the converted files.
    if (c.after.contains("a.jpg")) {
      EXPECT_EQ(listed(tool().File2), QStringList({"a.jpg", "c.jpg"}));
    }
  }
}

TEST_F(ExtensionToolTest, NeverReplacesAFileAndRefusesAnotherFolder) {
  drives_.write(u'c', "f/a.jpeg", "new");
  // Differs from the wanted a.jpg in letter case alone, and still counts as the same name, so
  // a.jpeg must stay.
  drives_.write(u'c', "f/A.JPG", "kept");
  drives_.write(u'c', "f/x.jpeg");
  convert("jpeg", "jpg");
  // The clash is reported and skipped; the other file is renamed.
  EXPECT_EQ(onDisk(), QStringList({"A.JPG", "a.jpeg", "x.jpg"}));
  ASSERT_EQ(script_.messages().size(), 1u);
  EXPECT_TRUE(script_.messages()[0].contains("a.jpeg → a.jpg"))
      << script_.messages()[0].toStdString();
  script_.clearTranscript();
  // a.jpeg is the one file left to convert, so each refused text gives one message, five in all.
  // Two dots in a row are refused even without a separator.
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
  // ro.jpg has the new extension, but it is read-only and the right list now leaves such files out
  // too.
  EXPECT_EQ(listed(tool().File2), QStringList());  // takes the left list's switches
  tool().Command1.press();
  // With the three boxes cleared the left list held just plain.jpeg, so it is the one file
  // renamed.
  EXPECT_EQ(onDisk(), QStringList({".hid.jpeg", "plain.jpg", "ro.jpeg", "ro.jpg", "sys.jpeg"}));
}
