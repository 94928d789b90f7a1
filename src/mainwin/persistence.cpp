/*
 * Turns the program's state into bytes or a registry value, stores it, and converts a lang::Error
 * into a message box and a false result. The settings and filter savers differ only in path and
 * serializer and meet in saveFileOrReport; the tray value goes through the registry calls and
 * shares just the failure message.
 */
#include "mainwin/persistence.h"

#include "mainwin/filterfile.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/lang/numeric.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"

namespace quor {

namespace {

const QString kApp = QStringLiteral("Quor");
const QString kTask = QStringLiteral("Task");

QString reasonText(int number) {
  switch (number) {
    case lang::errPermissionDenied: return QStringLiteral("書き込みが許可されていません。");
    case lang::errPathNotFound: return QStringLiteral("保存先のフォルダーが見つかりません。");
    default: return QStringLiteral("ディスクがいっぱいか、書き込みできない場所です。");
  }
}

void reportSaveFailure(const QString& shownPath, const lang::Error& error) {
  // Both texts go into one arg call, so a path that itself contains %2 is not expanded again. The
  // closing sentence of the message relies on the write being atomic.
  forms::MsgBox(QStringLiteral("次のファイルを保存できませんでした。\n%1\n\n%2\n"
                               "保存済みの内容は変更されていません。")
                    .arg(shownPath, reasonText(error.number())),
                forms::vbOKOnly | forms::vbExclamation);
}

}  // namespace

bool saveFileOrReport(const QString& drivePath, const QByteArray& bytes) {
  try {
    os::writeFileAtomic(drivePath, bytes);
    return true;
  } catch (const lang::Error& error) {
    reportSaveFailure(drivePath, error);
    return false;
  }
}

bool saveSettingsFile(const QString& programFolder, const SettingsRecord& record) {
  return saveFileOrReport(settingsFilePath(programFolder), writeSettingsFile(record));
}

bool saveFilterFile(const QString& programFolder, const FilterTable& table) {
  return saveFileOrReport(filterFilePath(programFolder), writeFilterFile(table));
}

bool readTrayValue() { return lang::Val(os::GetSetting(kApp, kTask, kTask)) != 0; }

bool saveTrayValue(bool taskStart) {
  try {
    os::SaveSetting(kApp, kTask, kTask, taskStart ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
  } catch (const lang::Error& error) {
    // The message shows the registry file as a drive path, or as the host path when it has no
    // drive form.
    const QString host = os::registryFilePath();
    reportSaveFailure(os::toDrivePath(host).value_or(host), error);
    return false;
  }
}

}  // namespace quor
