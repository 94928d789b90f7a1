/*
 * Turns runtime error numbers into Japanese message texts and builds the exception that carries
 * both. An Error made from a number alone takes its text from the table; one given a description
 * keeps it unchanged, whatever the number.
 */
#include "platform/lang/error.h"

namespace lang {

// The texts a Japanese edition of the runtime shows, since they appear inside the program's
// own Japanese messages.
QString errorText(int number) {
  // The switch is on a plain int, so an ErrNumber added without a case here still compiles and
  // gets the default text.
  switch (number) {
    case errInvalidCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case errOverflow: return QStringLiteral("オーバーフローしました。");
    case errOutOfMemory: return QStringLiteral("メモリが不足しています。");
    case errInternal: return QStringLiteral("内部エラーです。");
    case errSubscript: return QStringLiteral("インデックスが有効範囲にありません。");
    case errFileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case errFileExists: return QStringLiteral("既に同名のファイルが存在しています。");
    case errDiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case errDeviceUnavailable: return QStringLiteral("デバイスが準備されていません。");
    case errPermissionDenied: return QStringLiteral("アクセスが拒否されました。");
    case errDiskNotReady: return QStringLiteral("ディスクが準備されていません。");
    case errPathFileAccess: return QStringLiteral("パス/ファイル アクセス エラーです。");
    case errPathNotFound: return QStringLiteral("パスが見つかりません。");
    case errInvalidProperty: return QStringLiteral("プロパティの値が不正です。");
    case errInvalidPicture: return QStringLiteral("ピクチャが不正です。");
    case errPrinter: return QStringLiteral("プリンタ エラーです。");
    case errDialogCancelled: return QStringLiteral("キャンセルが選択されました。");
    // Numbers without a case end here, so the text is never empty: Error(1000) keeps 1000 as its
    // number.
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
  }
}

// what() gives the description as UTF-8 bytes, description() the QString itself.
Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

Error::Error(int number) : Error(number, errorText(number)) {}

}  // namespace lang
