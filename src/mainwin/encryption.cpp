// The encryption commands: a selected file into a password-protected .ang file and back.
#include "core/preview.h"
#include "mainwin/form1.h"
#include "platform/os/appfolder.h"
#include "platform/os/fileinfo.h"

namespace quor {

namespace {

const QString kFilter = QStringLiteral("ZVKパスワード付き暗号化ファイル(*.ang)|*.ang");

// Every existing file counts, hidden, system and read-only ones included; folders do not.
bool isExistingFile(const QString& path) { return !path.isEmpty() && os::fileExists(path); }

QString askPassword(const QString& title) {
  // What is typed is not shown: the box masks the password.
  return forms::InputBoxMasked(QStringLiteral("パスワードを入力してください"), title);
}

// The common dialog; a cancel leaves the file name empty.
QString chooseFile(forms::CommonDialog& dialog, const QString& title, bool save) {
  dialog.Filter = kFilter;
  dialog.Flags = forms::cdlOFNHideReadOnly;
  dialog.DialogTitle = title;
  dialog.FileName.clear();
  dialog.CancelError = false;
  if (save)
    dialog.ShowSave();
  else
    dialog.ShowOpen();
  return dialog.FileName;
}

}  // namespace

BinAngsDL& Form1::cipher() {
  if (!shared.AngsDL) {
    shared.AngsDL = std::make_unique<BinAngsDL>();
    shared.AngsDL->setTitleName(shared.AppTitle);
  }
  return *shared.AngsDL;
}

void Form1::PasAng_Click() {
  if (!isExistingFile(shared.SelFile)) {
    forms::MsgBox(QStringLiteral("ファイルが指定されていません"));
    return;
  }
  if (!nameFitsTheRecord(PathTail(shared.SelFile))) {
    forms::MsgBox(
        QStringLiteral("ファイル名に改行文字や制御文字が含まれているため暗号化できません"),
        forms::vbExclamation);
    return;
  }
  const QString target = chooseFile(PR, QStringLiteral("パスワード付き暗号化（暗号化保存）"), true);
  if (target.isEmpty()) return;
  if (isExistingFile(target) &&
      forms::MsgBox(QStringLiteral("同じファイル名が存在します、上書きしますか？"), forms::vbYesNo,
                    shared.AppTitle + u'-' + target) != forms::vbYes)
    return;
  const QString password = askPassword(shared.AppTitle);
  if (password.isEmpty()) return;
  SetPointer(*this, forms::vbHourglass);
  BinAngsDL& angs = cipher();
  angs.setTempFilePath(os::AppPath());
  angs.setPass(password);
  angs.setFilename(PathTail(shared.SelFile));
  if (auto hex = angs.OpenBin(shared.SelFile)) {
    HexText scrambled = angs.PassAngs(std::move(*hex));
    // The record always holds the password and the name, so an empty result is a refusal.
    if (!scrambled.isEmpty()) angs.SaveBin(target, std::move(scrambled));
  }
  SetPointer(*this, forms::vbDefault);
}

void Form1::PassHuku_Click() {
  const QString source = chooseFile(PR, QStringLiteral("パスワード付き復号（復号後保存）"), false);
  if (source.isEmpty()) return;
  if (!isExistingFile(source)) {
    forms::MsgBox(QStringLiteral("ファイルが存在しません"));
    return;
  }
  const QString password = askPassword(shared.AppTitle);
  SetPointer(*this, forms::vbHourglass);
  BinAngsDL& angs = cipher();
  angs.setTempFilePath(os::AppPath());
  angs.setDirectry(source.left(source.lastIndexOf(u'\\') + 1));
  angs.setPass(password);
  const QString written = angs.PassHukgs(angs.OpenBin(source).value_or(HexText()));
  forms::MsgBox(written.isEmpty() ? QStringLiteral("ERROR!")
                                  : written + QStringLiteral("に出力完了"));
  SetPointer(*this, forms::vbDefault);
}

}  // namespace quor
