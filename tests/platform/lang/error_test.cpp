// The runtime's error texts appear inside the program's Japanese messages: they are the
// texts a Japanese edition of the runtime shows.
#include <gtest/gtest.h>

#include "platform/lang/error.h"

// Each row is checked twice, through the free errorText lookup and through an Error built from the
// number alone, so the two must agree. The last row, 12345, uses no named constant and covers the
// general text for a number without one of its own.
TEST(ErrorTexts, AreTheJapaneseRuntimeTexts) {
  const struct {
    int number;
    const char* text;
  } rows[] = {
      {lang::errInvalidCall, "プロシージャの呼び出し、または引数が不正です。"},
      {lang::errFileNotFound, "ファイルが見つかりません。"},
      {lang::errFileExists, "既に同名のファイルが存在しています。"},
      {lang::errDiskFull, "ディスクの空き容量が不足しています。"},
      {lang::errDeviceUnavailable, "デバイスが準備されていません。"},
      {lang::errPermissionDenied, "アクセスが拒否されました。"},
      {lang::errDiskNotReady, "ディスクが準備されていません。"},
      {lang::errPathFileAccess, "パス/ファイル アクセス エラーです。"},
      {lang::errPathNotFound, "パスが見つかりません。"},
      {lang::errInvalidProperty, "プロパティの値が不正です。"},
      {lang::errDialogCancelled, "キャンセルが選択されました。"},
      {12345, "アプリケーション定義またはオブジェクト定義のエラーです。"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(lang::errorText(r.number), QString::fromUtf8(r.text)) << r.number;
    const lang::Error error(r.number);
    EXPECT_EQ(error.number(), r.number);
    EXPECT_EQ(error.description(), QString::fromUtf8(r.text)) << r.number;
  }
  // The rows use the constant's name, so they would not notice a changed value.
  EXPECT_EQ(lang::errDiskFull, 61);
}
