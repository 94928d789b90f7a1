#pragma once
// A Prompter for tests: answers come from a queue, every box shown goes into a transcript,
// and a box the script did not expect fails the test instead of blocking.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/forms/prompter.h"

class QPrinter;

namespace testing_support {

// The process's printer, made by the print module. Throws lang::Error 482 when the module
// cannot be loaded.
QPrinter& modulePrinter();

struct ShownBox {
  enum Kind { Message, Input, Open, Save, Printer } kind;
  QString prompt;  // message text, input prompt, or the dialog's title
  QString title;   // caption (message and input boxes)
  int style = 0;   // buttons and icon of a message box
  QString filter;  // common dialog filter
  QString defaultText;
  bool masked = false;
};

class ScriptedPrompter : public forms::Prompter {
 public:
  ScriptedPrompter();
  ~ScriptedPrompter() override;

  // Queues the answer of the next message box (vbYes, vbNo, vbRetry, ...).
  ScriptedPrompter& answer(int result);
  // Queues the text of the next input box; nullopt cancels it.
  ScriptedPrompter& input(std::optional<QString> text);
  // Queues the choice of the next common dialog (a drive path); nullopt cancels it. For the
  // print dialog the path is the PDF file printed to.
  ScriptedPrompter& choose(std::optional<QString> drivePath);

  const std::vector<ShownBox>& transcript() const { return shown_; }
  // The prompts of every message box shown, in order.
  QStringList messages() const;
  void clearTranscript() { shown_.clear(); }
  bool scriptDone() const { return answers_.empty() && inputs_.empty() && choices_.empty(); }

  int msgBox(const QString& prompt, int style, const QString& title) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText, bool masked) override;
  bool commonDialog(forms::CommonDialog& dialog, forms::DialogKind kind) override;

 private:
  std::deque<int> answers_;
  std::deque<std::optional<QString>> inputs_;
  std::deque<std::optional<QString>> choices_;
  std::vector<ShownBox> shown_;
};

}  // namespace testing_support
