// The real program: paths typed with real keys in the path box, the path input box and the
// open dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "session.h"

namespace {

using e2e::pixelsOf;
using e2e::waitForPixels;
using e2e::writeFile;
using e2e::xdotool;

using e2e::readFile;

void writePicture(const QString& path, QColor colour) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(colour);
  QDir().mkpath(QFileInfo(path).path());
  image.save(path, "BMP");
}

// c:\pics with a red and a green picture, an empty c:\docs, and a program folder that last
// showed c:\ through the all-pictures filter.
void prepare(const QString& root) {
  writePicture(root + "/c/pics/a.bmp", Qt::red);
  writePicture(root + "/c/pics/b.bmp", Qt::green);
  QDir().mkpath(root + "/c/docs");
  const QString home = root + "/home";
  e2e::writeProgramFolder(home, "LastPath=c:\\\r\nLastFilter=0\r\n");
}

// A visible window whose caption is exactly `name`.
QString waitForWindow(const QString& name) { return e2e::waitForWindow("^" + name + "$"); }

bool waitForNoWindow(const QString& id) {
  return e2e::waitUntil([&] {
    return xdotool({"getwindowname", id}).isEmpty() ||
           xdotool({"search", "--onlyvisible", "--name", "."}).split(u'\n').indexOf(id) < 0;
  });
}

// Types into a window that has the keyboard focus, then presses Return.
void typeAndEnter(const QString& window, const QString& text) {
  xdotool({"windowfocus", "--sync", window});
  xdotool({"type", "--delay", "20", text});
  xdotool({"key", "Return"});
  e2e::syncProgram();
}

class TypedPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    prepare(root_.path());
    ASSERT_TRUE(quor_.start("c=" + root_.path() + "/c")) << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\"));
    // The start-up timer refreshes the folder (and refills the path box) a second or two
    // after the window shows; typing starts after it.
    ASSERT_TRUE(quor_.waitForStartup());
  }
  // Clicks into the path box at the top of the window, selects its text (Ctrl+A is a menu
  // key), types over it and presses Return.
  void typeInPathBox(const QString& text) {
    quor_.click(100, 34);
    quor_.key("End");
    quor_.key("shift+Home");
    typeAndEnter(quor_.windowId(), text);
  }
  void endConfirmed() {
    quor_.key("ctrl+x");
    const QString question = waitForWindow("Quor");
    ASSERT_FALSE(question.isEmpty());
    xdotool({"windowfocus", "--sync", question});
    xdotool({"key", "Return"});
    ASSERT_TRUE(quor_.waitForExit(15000)) << quor_.output().toStdString();
  }
  // The class of the program's widget that has the keyboard focus.
  QString focusedClass() const {
    for (const QString& line : quor_.texts())
      if (line.startsWith("focus\t")) return line.section(u'\t', 1, 1);
    return {};
  }
  QString saved(const QString& key) const {
    for (const QByteArray& line : readFile(root_.path() + "/home/imvsys.ini").split('\n'))
      if (line.startsWith(key.toLatin1() + '='))
        return QString::fromLatin1(line.trimmed()).mid(key.size() + 1);
    return "<none>";
  }
  QTemporaryDir root_;
  e2e::QuorSession quor_{root_};
};

}  // namespace

TEST_F(TypedPaths, EnterInThePathBoxOpensFoldersAndFilesAndReportsMissingPaths) {
  typeInPathBox("c:\\docs");
  EXPECT_TRUE(quor_.waitForCaption("Quor - c:\\docs")) << quor_.caption().toStdString();

  // A file: its folder opens and the file itself is selected and shown (green, not the
  // folder's first file, red).
  typeInPathBox("c:\\pics\\b.bmp");
  EXPECT_TRUE(quor_.waitForCaption("Quor - c:\\pics")) << quor_.caption().toStdString();
  EXPECT_TRUE(waitForPixels(quor_, qRgb(0, 255, 0), e2e::kPatience));
  EXPECT_LT(pixelsOf(quor_.screenshot(), qRgb(255, 0, 0)), 100);

  typeInPathBox("c:\\nothing");
  const QString box = waitForWindow("Quor - PathDirectInput");
  ASSERT_FALSE(box.isEmpty());
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("QUOR_E2E_SHOTS") +
                                                         "/path_missing.png");
  xdotool({"windowfocus", "--sync", box});
  xdotool({"key", "Return"});
  EXPECT_TRUE(waitForNoWindow(box));
  EXPECT_EQ(quor_.caption().toStdString(), "Quor - c:\\pics");
}

TEST_F(TypedPaths, PathInputSetsTheFolderCommandsFolderOrSaysItIsMissing) {
  // A text without a drive letter names no folder.
  quor_.key("F4");
  QString input = waitForWindow("Quor");
  ASSERT_FALSE(input.isEmpty());
  typeAndEnter(input, "foo");
  const QString error = waitForWindow("Quor");
  ASSERT_FALSE(error.isEmpty());
  EXPECT_NE(error, input);
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("QUOR_E2E_SHOTS") +
                                                         "/path_input_error.png");
  xdotool({"windowfocus", "--sync", error});
  xdotool({"key", "Return"});
  ASSERT_TRUE(waitForNoWindow(error));

  // An existing folder becomes the folder commands' folder; the window keeps showing c:\.
  quor_.key("F4");
  input = waitForWindow("Quor");
  ASSERT_FALSE(input.isEmpty());
  typeAndEnter(input, "c:\\docs");
  ASSERT_TRUE(waitForNoWindow(input));
  EXPECT_EQ(quor_.caption().toStdString(), "Quor - c:\\");
  endConfirmed();
  EXPECT_EQ(saved("LastPath").toStdString(), "c:\\docs");
}

TEST_F(TypedPaths, AFileNameTypedInTheOpenDialogIsShown) {
  // Two items of the File menu share the access key O; the second is "開く(&O)".
  quor_.key("alt+f");
  quor_.key("o");
  quor_.key("o");
  quor_.key("Return");
  const QString dialog = waitForWindow(QStringLiteral("開く"));
  ASSERT_FALSE(dialog.isEmpty());
  typeAndEnter(dialog, root_.path() + "/c/pics/b.bmp");
  ASSERT_TRUE(waitForNoWindow(dialog));
  EXPECT_TRUE(quor_.waitForCaption("Quor - c:\\pics")) << quor_.caption().toStdString();
  EXPECT_TRUE(waitForPixels(quor_, qRgb(0, 255, 0), e2e::kPatience));
}

TEST_F(TypedPaths, TabbingIntoAFileListWithoutSelectionShowsNothing) {
  // Other capitals than the listed name: the folder opens and no file is selected.
  typeInPathBox("c:\\pics\\A.BMP");
  ASSERT_TRUE(quor_.waitForCaption("Quor - c:\\pics")) << quor_.caption().toStdString();
  ASSERT_LT(pixelsOf(quor_.screenshot(), qRgb(255, 0, 0)), 100);
  // Tab moves the focus round the window's controls into the file list.
  for (int i = 0; i < 10 && focusedClass() != "QListView"; ++i) quor_.key("Tab");
  ASSERT_EQ(focusedClass(), "QListView") << quor_.texts().join('\n').toStdString();
  QThread::msleep(800);  // time for a preview that should not come
  const QImage shot = quor_.screenshot();
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    shot.save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/file_list_tab.png");
  EXPECT_LT(pixelsOf(shot, qRgb(255, 0, 0)), 100);
  EXPECT_LT(pixelsOf(shot, qRgb(0, 255, 0)), 100);
}
