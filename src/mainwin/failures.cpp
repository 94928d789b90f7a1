#include "mainwin/failures.h"

#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"

namespace quor {

QString failureText(const lang::Error& error) {
  QString text;
  switch (error.number()) {
    case lang::errFileNotFound: text = QStringLiteral("ファイルが見つかりません"); break;
    case lang::errFileExists: text = QStringLiteral("同じ名前のファイルがすでにあります"); break;
    case lang::errDiskFull: text = QStringLiteral("ディスクの空き容量が不足しています"); break;
    case lang::errDeviceUnavailable: text = QStringLiteral("デバイスが使用できません"); break;
    case lang::errPermissionDenied: text = QStringLiteral("アクセスが拒否されました"); break;
    case lang::errDiskNotReady: text = QStringLiteral("ドライブの準備ができていません"); break;
    case lang::errPathFileAccess:
      text = QStringLiteral("パスまたはファイルにアクセスできません");
      break;
    case lang::errPathNotFound: text = QStringLiteral("パスが見つかりません"); break;
    case lang::errPrinter: text = QStringLiteral("プリンタでエラーが発生しました"); break;
    default: text = error.description(); break;
  }
  if (const auto* file = dynamic_cast<const os::FileError*>(&error))
    text += QStringLiteral("（") + file->path() + QStringLiteral("）");
  return text;
}

void reportFailure(const QString& what, const lang::Error& error, const QString& title) {
  forms::MsgBox(what + QStringLiteral("\r\n") + failureText(error), forms::vbExclamation, title);
}

bool confirmReplace(const QString& drivePath, const QString& title) {
  if (!os::pathExists(drivePath)) return true;
  // No is the default button, so Enter alone keeps the existing file.
  return forms::MsgBox(drivePath + QStringLiteral("はすでに存在します。\r\n置き換えますか？"),
                       forms::vbYesNo | forms::vbDefaultButton2, title) == forms::vbYes;
}

}  // namespace quor
