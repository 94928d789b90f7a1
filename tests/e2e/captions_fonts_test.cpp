// The real program's captions, frames and fonts as its windows show them: every caption whole
// in its design rectangle, every text in one face, frames and fixed borders as designed.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

using namespace e2e;

const QString kExtensionTool = QStringLiteral("拡張子変換ツール");

class CaptionsAndFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = root_.path();
    writeFile(root + "/c/ピクチャ/旅行/memo.txt", QByteArray(644, 'a'));
    writeProgramFolder(root + "/home",
                       "\xEF\xBB\xBFLastPath=c:\\ピクチャ\\旅行\r\nLastFilter=14\r\n");
    // A pattern list with no blank in it, longer than the organiser's label is wide.
    writeFile(root + "/home/Viv011.vaf",
              "\"Pictures\",\"*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.tif;*.tiff;*.webp;*.ico\",0,");
    // The program's own files are the test's copy, so the About box can lose its picture.
    qputenv("QUOR_ASSETS_DIR", (root + "/home").toLocal8Bit());
  }
  void TearDown() override { qunsetenv("QUOR_ASSETS_DIR"); }

  // The probe's lines of the shown window captioned `caption`.
  QStringList linesOf(const QString& caption) const {
    QStringList out;
    bool inside = false;
    for (const QString& line : quor_.texts()) {
      if (line.startsWith(QStringLiteral("window\t")))
        inside = line.mid(7) == caption;
      else if (inside)
        out += line;
    }
    return out;
  }
  // Lines of that window that tell of a fault of the given kinds ("clipped", "faces").
  QStringList faultsOf(const QString& caption, const QStringList& kinds) const {
    QStringList out;
    for (const QString& line : linesOf(caption))
      if (kinds.contains(line.section(u'\t', 0, 0))) out += line;
    return out;
  }
  // Waits for `text` in the window, then says what is clipped or drawn in two faces there.
  QString faultsOnceShown(const QString& caption, const QString& text) const {
    const bool shown = waitUntil([&] { return linesOf(caption).join(u'\n').contains(text); });
    if (!shown) return QStringLiteral("never shown: ") + text;
    return faultsOf(caption, {QStringLiteral("clipped"), QStringLiteral("faces")}).join(u'\n');
  }

  QTemporaryDir root_;
  QuorSession quor_{root_};
};

}  // namespace

TEST_F(CaptionsAndFonts, EveryCaptionShowsWholeInOneFaceGeometry) {
  ASSERT_TRUE(startSettled(quor_, root_.path())) << quor_.output().toStdString();
  // The main window: half-width katakana and paths in the design face, not a fallback's.
  const QString main = quor_.caption();
  ASSERT_TRUE(quor_.waitForText(QStringLiteral("644ﾊﾞｲﾄ")));
  EXPECT_EQ(faultsOf(main, {QStringLiteral("faces")}).join(u'\n').toStdString(), "");

  quor_.key("ctrl+o");
  const QString options = waitForCaption(QStringLiteral("Quor-Option"));
  ASSERT_FALSE(options.isEmpty());
  // Each tab in turn; the last holds the fit modes.
  const std::pair<int, const char*> tabs[] = {{37, "画像ファイルのバックグラウンド"},
                                              {140, "リピート時確認をとる"},
                                              {245, "隠しファイルの表示"},
                                              {360, "比率を変えずに全体表示(&A)"}};
  for (const auto& [x, text] : tabs) {
    clickIn(options, x, 12);
    EXPECT_EQ(faultsOnceShown(QStringLiteral("Quor-Option"), QString::fromUtf8(text)).toStdString(),
              "")
        << text;
  }
  keysIn(options, {"Escape"});
  ASSERT_TRUE(waitForNoWindow(QStringLiteral("Quor-Option")));

  quor_.key("ctrl+a");
  const QString registration = QStringLiteral("ファイルフィルター新規登録ﾀﾞｲｱﾛｸﾞ");
  ASSERT_FALSE(waitForCaption(registration).isEmpty());
  EXPECT_EQ(faultsOnceShown(registration, QStringLiteral("登録名(&N)：")).toStdString(), "");
  keysIn(waitForCaption(registration), {"Escape"});
  ASSERT_TRUE(waitForNoWindow(registration));

  quor_.key("ctrl+f");
  const QString organiser = QStringLiteral("追加フィルターの整理");
  const QString organiserWindow = waitForCaption(organiser);
  ASSERT_FALSE(organiserWindow.isEmpty());
  clickIn(organiserWindow, 40, 12);  // the filter: its pattern list shows
  EXPECT_EQ(faultsOnceShown(organiser, QStringLiteral("*.webp;*.ico")).toStdString(), "");
  keysIn(organiserWindow, {"Escape"});
  ASSERT_TRUE(waitForNoWindow(organiser));

  quor_.key("ctrl+s");
  const QString search = QStringLiteral("フォルダ/ファイル検索ﾂｰﾙ");
  ASSERT_FALSE(waitForCaption(search).isEmpty());
  EXPECT_EQ(faultsOnceShown(search, QStringLiteral("button\tディレクトリ")).toStdString(), "");

  quor_.key("ctrl+F9");
  ASSERT_FALSE(waitForCaption(kExtensionTool).isEmpty());
  EXPECT_EQ(faultsOnceShown(kExtensionTool, QStringLiteral("読み込み専用ファイル")).toStdString(),
            "");

  keysIn(quor_.windowId(), {"alt+v", "s"});
  const QString plugins = QStringLiteral("SusiePlugin情報");
  ASSERT_FALSE(waitForCaption(plugins).isEmpty());
  EXPECT_EQ(faultsOnceShown(plugins, QStringLiteral("有効になった拡張子")).toStdString(), "");
}

// The extension tool's frame runs above its first check box, and its fixed border keeps the
// user from resizing it.
TEST_F(CaptionsAndFonts, ExtensionToolHasItsBoxesInsideItsFrameAndAFixedSizeGeometry) {
  ASSERT_TRUE(startSettled(quor_, root_.path())) << quor_.output().toStdString();
  quor_.key("ctrl+F9");
  const QString tool = waitForCaption(kExtensionTool);
  ASSERT_FALSE(tool.isEmpty());
  syncProgram();
  // The frame stands at 6, 212 pixels (90, 3180 twips), its first check box 14 pixels lower;
  // the frame's line is the first drawn row below the frame's top, right of its caption.
  const QImage shot = grab(tool);
  int line = -1;
  for (int y = 212; y < 250 && line < 0; ++y)
    if (qGray(shot.pixel(200, y)) < 225) line = y;
  EXPECT_GE(line, 212);
  EXPECT_LT(line, 212 + 14) << "the line crosses the first check box";

  // The window manager is told the size is fixed.
  const QString hints = QString::fromLocal8Bit([&] {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), tool, QStringLiteral("WM_NORMAL_HINTS")});
    xprop.waitForFinished(10000);
    return xprop.readAllStandardOutput();
  }());
  const QSize size = shot.size();
  const QString fixed = QString::number(size.width()) + " by " + QString::number(size.height());
  EXPECT_TRUE(hints.contains("minimum size: " + fixed) && hints.contains("maximum size: " + fixed))
      << hints.toStdString();
  if (!underWindowManager()) return;
  // A drag on the frame's bottom right corner, as a user resizes a window.
  xdotool({"mousemove", "--window", tool, QString::number(size.width() - 3),
           QString::number(size.height() + 2)});
  xdotool({"mousedown", "1"});
  for (int step = 0; step < 6; ++step) xdotool({"mousemove_relative", "10", "10"});
  xdotool({"mouseup", "1"});
  syncProgram();
  EXPECT_EQ(grab(tool).size(), size);
}

TEST_F(CaptionsAndFonts, AboutBoxSaysItsNameAndVersionOnce) {
  ASSERT_TRUE(startSettled(quor_, root_.path())) << quor_.output().toStdString();
  for (bool withPicture : {true, false}) {
    SCOPED_TRACE(withPicture);
    if (!withPicture) QFile::remove(root_.path() + "/home/pd1/ti.tex");
    quor_.key("F6");
    const QString about = waitForCaption(QStringLiteral("Quor"));
    ASSERT_FALSE(about.isEmpty());
    syncProgram();
    // The picture carries them; without it the labels do.
    const QStringList lines = linesOf(QStringLiteral("Quor"));
    EXPECT_EQ(lines.contains(QStringLiteral("label\tQuor")), !withPicture)
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.contains(QStringLiteral("label\tVersion " QUOR_VERSION)), !withPicture);
    clickIn(about, 200, 60);
    ASSERT_TRUE(waitForNoWindow(QStringLiteral("Quor")));
  }
}
