// File commands: copy and delete the selected file, open it with its program, and save the
// text preview.
#include "core/navigation.h"
#include "core/preview.h"
#include "mainwin/failures.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"

namespace quor {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// True when the selected file names an existing file (not a folder); else says so.
bool selectedFileExists(const Shared& shared) {
  if (!shared.SelFile.isEmpty() && os::fileExists(shared.SelFile)) return true;
  forms::MsgBox(QStringLiteral("ファイルが指定されていません"), forms::vbOKOnly, shared.AppTitle);
  return false;
}

// The copy ban matches these endings exactly: "Ini" or "Bat" are copied.
bool isBannedFromCopy(const QString& path) {
  // The last three characters are compared without looking for a dot: "c:\a.ini" gives "ini" and
  // is refused.
  const QString tail = path.right(3);
  return tail == u"INI" || tail == u"ini" || tail == u"BAT" || tail == u"bat";
}

// PR serves several commands, so the name a previous one left is cleared here. With CancelError
// off a cancel raises no error, and callers have to ask lastAccepted().
void prepareSaveDialog(forms::CommonDialog& dialog, const QString& title) {
  dialog.CancelError = false;
  dialog.DialogTitle = title;
  dialog.Flags = forms::cdlOFNHideReadOnly;
  dialog.FileName.clear();
}

}  // namespace

void Form1::wireFileCommands() {
  Cop.Click = [this] { CopyF(); };
  del.Click = [this] { DelF(); };
  makedir.Click = [this] { makedir_Click(); };
  XCopy.Click = [this] { XCopy_Click(); };
  MoveFolder.Click = [this] { MoveFolder_Click(); };
  DirFL.Click = [this] { DirFL_Click(); };
  NowFlistToFL.Click = [this] { NowFlistToFL_Click(); };
  OPPR.Click = [this] { OPPR_Click(); };
  RT.MouseUp = [this](int b, int s, double x, double y) { RT_MouseUp(b, s, x, y); };
  rtfsa.Click = [this] { rtfsa_Click(); };
  Finfomaintion.Click = [this] { Finfomaintion_Click(); };
  FoInfo.Click = [this] { FoInfo_Click(); };
  DriveInfo.Click = [this] { DriveInfo_Click(); };
  pri.Click = [this] { pri_Click(); };
}

// Refusals come in order: no existing file selected, the ban (while InBaNotD is checked), a
// cancelled dialog, the source itself as target, a declined replacement. The copy is made only
// when none applies.
void Form1::CopyF() {
  const QString& title = shared.AppTitle;
  if (!selectedFileExists(shared)) return;
  if (InBaNotD.Checked() && isBannedFromCopy(shared.SelFile)) {
    forms::MsgBox(QStringLiteral("そのファイルはコピー禁止になっています"), forms::vbOKOnly, title);
    return;
  }
  try {
    prepareSaveDialog(PR, QStringLiteral("コピー作成"));
    PR.ShowSave();
    // A cancel becomes an empty target, so one test covers it and a blank name.
    const QString target = PR.lastAccepted() ? PR.FileName : QString();
    if (target.isEmpty()) {
      forms::MsgBox(QStringLiteral("キャンセルしました"), forms::vbOKOnly, title);
      return;
    }
    // The same file under another spelling or through a link counts as the same name.
    if (target == shared.SelFile || os::sameFile(target, shared.SelFile)) {
      forms::MsgBox(QStringLiteral("コピー元とファイル名が同じです") + kCRLF +
                        QStringLiteral("コピーできませんでした"),
                    forms::vbOKOnly, title);
      return;
    }
    // Asked after the same-file test, so the user is not invited to replace the source with
    // itself.
    if (!confirmReplace(target, title)) {
      forms::MsgBox(QStringLiteral("キャンセルしました"), forms::vbOKOnly, title);
      return;
    }
    os::copyFile(shared.SelFile, target);
  } catch (const lang::Error&) {
    // The error is not examined: one wording stands for whatever failed in the dialog, the checks
    // or the copy.
    forms::MsgBox(
        QStringLiteral("エラー ファイルにライトプロテクトがかかっているか、すでにそのファイ"
                       "ルは開かれています"),
        forms::vbOKOnly, title);
  }
}

void Form1::DelF() {
  const QString& title = shared.AppTitle;
  if (!selectedFileExists(shared)) return;
  // A copy, not a reference: the messages below keep naming this file even if SelFile changes
  // meanwhile.
  const QString file = shared.SelFile;
  if (forms::MsgBox(
          file + QStringLiteral("を削除します") + kCRLF + QStringLiteral("よろしいですか？"),
          forms::vbYesNo, title) != forms::vbYes) {
    forms::MsgBox(QStringLiteral("削除を取り消しました"), forms::vbOKOnly, title);
    return;
  }
  try {
    os::deleteFile(file);
  } catch (const lang::Error& e) {
    reportFailure(file + QStringLiteral("を削除できませんでした"), e, title);
    // Leaving here keeps the success message and the refresh below for a deletion that worked.
    return;
  }
  forms::MsgBox(file + QStringLiteral("を削除しました"), forms::vbOKOnly, title);
  // The file is already gone, so a failed refresh is passed over and DirChange still runs.
  lang::skipOnFailure([&] { File1.Refresh(); });
  DirChange(*this, Dir1.Path());
}

void Form1::OPPR_Click() { OpenAssoc(*this); }

void Form1::RT_MouseUp(int button, int, double, double) {
  if (button == forms::vbRightButton) PopupMenu(rtfmenu);
}

void Form1::rtfsa_Click() {
  const QString& title = shared.AppTitle;
  // Declared outside the try so that the handler can name the file; it is still empty if the
  // dialog itself fails.
  QString target;
  try {
    prepareSaveDialog(PR, QStringLiteral("RTF Menu Save txt file"));
    PR.ShowSave();
    // Unlike CopyF, a cancel ends the command without a message.
    if (!PR.lastAccepted() || PR.FileName.isEmpty()) return;
    target = PR.FileName;
    if (!confirmReplace(target, title)) return;
    // Written as plain text, so formatting in the preview is not kept.
    RT.SaveFile(target, forms::rtfText);
  } catch (const lang::Error& e) {
    reportFailure(target + QStringLiteral("に保存できませんでした"), e, title);
  }
}

}  // namespace quor
