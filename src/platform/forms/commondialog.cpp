/*
 * The Show methods share show, which hands this object to the prompter and records the outcome
 * before it throws.
 */
#include "platform/forms/commondialog.h"

#include "platform/forms/prompter.h"
#include "platform/lang/error.h"

namespace forms {

void CommonDialog::show(DialogKind kind) {
  accepted_ = prompter().commonDialog(*this, kind);
  if (accepted_) {
    // "C:\a\b.txt" gives "b.txt"; a name without a backslash is taken whole.
    const int cut = FileName.lastIndexOf(u'\\');
    FileTitle = cut >= 0 ? FileName.mid(cut + 1) : FileName;
  } else if (CancelError) {
    throw lang::Error(lang::errDialogCancelled);
  }
}

void CommonDialog::ShowOpen() { show(DialogKind::Open); }
void CommonDialog::ShowSave() { show(DialogKind::Save); }
void CommonDialog::ShowPrinter() { show(DialogKind::Printer); }

}  // namespace forms
