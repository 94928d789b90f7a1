#pragma once
// A prompter that answers every box at once: yes to a question (an overwrite goes ahead), no
// input and no dialog, so a target takes every path without waiting on a window.
#include "platform/forms/prompter.h"

namespace fuzzing {

class Answering : public forms::Prompter {
 public:
  int msgBox(const QString&, int, const QString&) override { return forms::vbYes; }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  bool commonDialog(forms::CommonDialog&, forms::DialogKind) override { return false; }
};

}  // namespace fuzzing
