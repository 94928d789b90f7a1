/*
 * Puts the file and registry calls behind functions that turn a lang::Error into a message box and
 * a false result, so a failed save or read never throws that error at its caller. The file savers
 * build their path and bytes first and then share saveFileOrReport; the tray value goes to the
 * registry and has its own handler. At start-up Form1::OpenF keeps the negated result of
 * readOrKeep in its KeepSettingsFile and KeepFilterFile flags.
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

// The file as the user finds it outside the program; the drive path where it has none.
QString hostPathOf(const QString& drivePath) {
  // The conversion can itself throw, and this runs inside the handlers below: an error escaping
  // here would replace the report being made.
  try {
    return os::toHostPath(drivePath);
  } catch (const lang::Error&) {
    return drivePath;
  }
}

QString reasonText(int number) {
  switch (number) {
    case lang::errPermissionDenied: return QStringLiteral("書き込みが許可されていません。");
    case lang::errPathNotFound: return QStringLiteral("保存先のフォルダーが見つかりません。");
    default: return lang::errorText(number);
  }
}

void reportSaveFailure(const QString& hostPath, const lang::Error& error) {
  forms::MsgBox(QStringLiteral("次のファイルを保存できませんでした。\n%1\n\n%2\n"
                               "保存済みの内容は変更されていません。")
                    .arg(hostPath, reasonText(error.number())),
                forms::vbOKOnly | forms::vbExclamation);
}

void reportUnreadFile(const QString& what, const QString& hostPath, const lang::Error& error) {
  forms::MsgBox(QStringLiteral("%1を読み込めませんでした。\n%2\n\n%3\n"
                               "このファイルを使わずに起動します。"
                               "終了時にもこのファイルは上書きしません。")
                    .arg(what, hostPath, lang::errorText(error.number())),
                forms::vbOKOnly | forms::vbExclamation);
}

}  // namespace

bool saveFileOrReport(const QString& drivePath, const QByteArray& bytes) {
  try {
    os::writeFileAtomic(drivePath, bytes);
    return true;
  } catch (const lang::Error& error) {
    reportSaveFailure(hostPathOf(drivePath), error);
    return false;
  }
}

// `read` delivers its result through what it captures, so anything it assigned before throwing
// stays; OpenF therefore resets its lines after a false.
bool readOrKeep(const QString& what, const QString& drivePath, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const lang::Error& error) {
    reportUnreadFile(what, hostPathOf(drivePath), error);
    return false;
  }
}

bool saveSettingsFile(const QString& programFolder, const SettingsRecord& record) {
  return saveFileOrReport(settingsFilePath(programFolder), writeSettingsFile(record));
}

bool saveFilterFile(const QString& programFolder, const FilterTable& table) {
  return saveFileOrReport(filterFilePath(programFolder), writeFilterFile(table));
}

// A value that was never stored comes back as empty text, which Val reads as 0, so the tray start
// is then off.
bool readTrayValue() { return lang::Val(os::GetSetting(kApp, kTask, kTask)) != 0; }

bool saveTrayValue(bool taskStart) {
  try {
    os::SaveSetting(kApp, kTask, kTask, taskStart ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
  } catch (const lang::Error& error) {
    reportSaveFailure(os::registryFilePath(), error);
    return false;
  }
}

}  // namespace quor
