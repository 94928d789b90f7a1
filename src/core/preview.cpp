#include "core/preview.h"

#include "core/layout.h"
#include "core/mainform.h"
#include "core/plugins.h"
#include "core/sizetext.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/fileinfo.h"
#include "platform/os/shell.h"

namespace quor {

namespace {

// 100 * 1024 bytes; a file of exactly this size is still read without a question.
constexpr int64_t kAskAbove = 102400;

// The platform loader reads it when its last three characters are in the built-in list,
// compared with case.
bool loaderReads(const QString& path) {
  // photo.jpg gives "jpg" and a.jpeg gives "peg", both found in the pattern text; PHOTO.JPG gives
  // "JPG", which is not, and goes to the plug-ins.
  return loaderPatterns().contains(path.right(3), Qt::CaseSensitive);
}

void pictureSteps(MainForm& f, bool throughPlugins) {
  f.MP.Cls();
  f.MP.setPicture(gdi::Picture());
  f.MP.setLeft(0);
  f.MP.setTop(0);
  const QString& file = f.shared.SelFile;
  f.MP.setPicture(throughPlugins ? SusiePic(f.shared, file) : f.pictures.load(file));
}

bool isRichTextName(const QString& path) {
  const QString tail = path.right(4);
  // Only these two spellings load as rich text; x.Rtf is loaded as plain text.
  return tail == u".rtf" || tail == u".RTF";
}

void textSteps(MainForm& f) {
  f.RT.setText(QString());
  f.RT.setSelFontSize(9);
  f.RT.setSelColor(QColor(0, 0, 0));
  f.RT.setSelBold(false);
  f.RT.setSelItalic(false);
  f.RT.setSelUnderline(false);
  f.RT.setSelStrikeThru(false);
  f.RT.LoadFile(f.shared.SelFile,
                isRichTextName(f.shared.SelFile) ? forms::rtfRTF : forms::rtfText);
}

void programSteps(MainForm& f) {
  const QString& file = f.shared.SelFile;
  if (file.endsWith(u'\\') || !os::fileExists(file)) return;
  if (os::getAttr(file) & (os::attrHidden | os::attrSystem)) return;
  if (forms::MsgBox(file + QStringLiteral("を実行しますか？"), forms::vbYesNo, f.shared.AppTitle) !=
      forms::vbYes)
    return;
  os::ShellExecute(QString(), file, QString(), QStringLiteral("c:\\"), os::swShowNormal);
}

void allFilesSteps(MainForm& f) {
  if (!ConfirmLargeText(f.shared.SelFile)) return;
  textSteps(f);
}

void userFilterSteps(MainForm& f, int row) {
  switch (f.shared.FilterTable[row].readModeNumber()) {
    case readPicture:
      f.MP.setVisible(true);
      // User picture filters use the platform loader alone; of the filters, only all-pictures
      // reaches the plug-ins.
      pictureSteps(f, false);
      break;
    case readText: textSteps(f); break;
    case readBrowser: f.WB1.Navigate(f.shared.SelFile); break;
    case readMedia: MediaSteps(f); break;
    default: break;
  }
}

void dispatch(MainForm& f) {
  const int index = f.Combo1.ListIndex();
  if (index < 0) return;
  const BuiltInFilter* builtIn = builtInFilter(index);
  // User filters borrow AllFiles here, which leaves the switch and falls through to the caption
  // and row tests below.
  const PreviewKind kind = builtIn ? builtIn->kind : PreviewKind::AllFiles;
  switch (kind) {
    case PreviewKind::AllPictures: return pictureSteps(f, !loaderReads(f.shared.SelFile));
    case PreviewKind::Picture: return pictureSteps(f, false);
    case PreviewKind::Text: return textSteps(f);
    case PreviewKind::Browser: return f.WB1.Navigate(f.shared.SelFile);
    case PreviewKind::Media: return MediaSteps(f);
    case PreviewKind::Program: return programSteps(f);
    case PreviewKind::AllFiles: break;
  }
  // The all-files filter, and a user filter that carries its caption, show any file.
  if (f.Combo1.Text() == allFilesCaption()) return allFilesSteps(f);
  // With 15 built-in filters, index 15 is row 0 of the user table; index 14 gives -1 and selects
  // none.
  const int row = index - kBuiltInFilterCount;
  if (row >= 0 && row < kFilterRows) userFilterSteps(f, row);
}

}  // namespace

void MediaSteps(MainForm& f) {
  f.Check1.setValue(0);
  lang::DoEvents();
  // The previous file is stopped and closed before the new name is set and opened; ClearPreview
  // stops it but does not close it.
  f.MMC.setCommand(QStringLiteral("stop"));
  f.MMC.setCommand(QStringLiteral("close"));
  f.MMC.setFileName(f.shared.SelFile);
  f.MMC.setCommand(QStringLiteral("open"));
  f.OPM.setCaption(f.shared.SelFile);
  f.MMC.setCommand(QStringLiteral("stop"));
  f.Command4.setEnabled(true);
  f.Command5.setEnabled(true);
  f.NoeP.setCaption(QStringLiteral("停止"));
  f.Check1.setEnabled(true);
  if (f.SetAuD.Checked()) {
    f.MMC.setCommand(QStringLiteral("play"));
    f.NoeP.setCaption(QStringLiteral("再生"));
  }
  lang::DoEvents();
  if (f.SetAuRepD.Checked()) f.Check1.setValue(1);
}

bool ConfirmLargeText(const QString& path) {
  const int64_t size = os::fileLength(path);
  if (size <= kAskAbove) return true;
  const QString question = QStringLiteral(
                               "ファイルサイズが大きい場合があるので読み込みに時間がかかる場合が"
                               "あります。読み込みますか？(") +
                           SizeText(size) + u')';
  return forms::MsgBox(question, forms::vbYesNo) == forms::vbYes;
}

// Each pane has its own skip, so one that fails to clear does not keep the others from being
// cleared.
void ClearPreview(MainForm& f) {
  lang::skipOnFailure([&] { f.MP.setPicture(gdi::Picture()); });  // redraws the box
  lang::skipOnFailure([&] { f.RT.setText(QString()); });
  lang::skipOnFailure([&] {
    f.MMC.setCommand(QStringLiteral("stop"));
    f.MMC.setFileName(QString());
  });
  lang::skipOnFailure([&] { f.WB1.Navigate(QString()); });
}

void WriteFolderCaption(MainForm& f) {
  f.setCaption(f.shared.AppTitle + QStringLiteral(" - ") + f.Dir1.Path());
}

// Takes the status bar text as it is at the call, so the bar has to be written before this runs.
void WriteInfoLabel(MainForm& f) {
  f.Info.setCaption(QStringLiteral("探査対象") + f.Combo1.Text() + QStringLiteral("\r\n") +
                    f.STB.SimpleText());
}

void SetPointer(MainForm& form, int pointer) { form.setMousePointer(pointer); }

void ViewFile(MainForm& f) {
  if (!f.shared.ViewReady) return;
  ClearPreview(f);
  SetPointer(f, forms::vbHourglass);
  lang::skipOnFailure([&] { dispatch(f); });
  lang::skipOnFailure([&] { f.YS.setValue(0); });
  lang::skipOnFailure([&] { f.TS.setValue(0); });
  lang::skipOnFailure([&] { WriteFolderCaption(f); });
  lang::skipOnFailure([&] { WriteInfoLabel(f); });
  // Comes after dispatch because the scroll ranges are computed from the size the picture box has
  // once the picture is loaded.
  lang::skipOnFailure([&] { ViewLayout(f); });
  SetPointer(f, forms::vbDefault);
}

void OpenAssoc(MainForm& f) {
  const QString question =
      f.shared.SelFile +
      QStringLiteral("を、関連づけされているプログラムで開きます。よろしいですか？");
  if (forms::MsgBox(question, forms::vbYesNo) != forms::vbYes) return;
  os::ShellExecute(QString(), f.shared.SelFile, QString(), QStringLiteral("c:\\"),
                   os::swShowNormal);
}

void ShellOpen(const QString& path) {
  os::ShellExecute(QString(), path, QString(), QStringLiteral("c:\\"), os::swShowNormal);
}

}  // namespace quor
