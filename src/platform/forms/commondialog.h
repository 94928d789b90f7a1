#pragma once
// The common dialog control: open, save and print dialogs. It keeps every property between
// uses, as the control does; showing goes through the Prompter.
#include <QString>

namespace forms {

enum class DialogKind { Open, Save, Printer };

// Flags of the open and save dialogs, in the control's numbering.
enum CommonDialogFlags : int {
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,
  cdlOFNHideReadOnly = 0x4,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,
  cdlOFNCreatePrompt = 0x2000,
};

// Flags of the print dialog.
enum PrintDialogFlags : int {
  cdlPDSelection = 0x1,  // the selection is chosen (and offered)
  cdlPDNoPageNums = 0x8,
  cdlPDReturnDC = 0x100,
};

class CommonDialog {
 public:
  QString Filter;       // "Text (*.txt)|*.txt|All (*.*)|*.*"
  int FilterIndex = 1;  // 1-based, as the control counts
  int Flags = 0;
  QString FileName;   // a drive path
  QString FileTitle;  // the name part of FileName
  QString DialogTitle;
  QString InitDir;  // a drive path
  QString DefaultExt;
  bool CancelError = false;
  int Copies = 1;

  // Each throws lang::Error 32755 on cancel when CancelError is on; otherwise a cancel
  // leaves FileName as it was.
  void ShowOpen();
  void ShowSave();
  void ShowPrinter();

  // True when the last Show ended with a choice.
  bool lastAccepted() const { return accepted_; }

 private:
  void show(DialogKind kind);
  bool accepted_ = false;
};

}  // namespace forms
