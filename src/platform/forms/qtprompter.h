#pragma once
// The real Prompter: Qt message boxes, input boxes and file and print dialogs.
#include "platform/forms/prompter.h"

namespace forms {

class QtPrompter : public Prompter {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText, bool masked) override;
  bool commonDialog(CommonDialog& dialog, DialogKind kind) override;
};

// The Japanese text of a standard button by its answer (vbOK, vbYes, ...): OK, はい, いいえ,
// キャンセル, 中止, 再試行, 無視.
QString buttonText(int answer);

// "Text (*.txt)|*.txt|All|*.*" as Qt's name filters ("Text (*.txt)", "All (*.*)").
QStringList qtNameFilters(const QString& filter);

}  // namespace forms
