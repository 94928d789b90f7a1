/*
 * Stands in for the user whenever the forms layer shows a box. Each kind of box has its own queue,
 * filled by the test beforehand and emptied from the front as boxes appear. Every box is recorded
 * before its queue is looked at, so unexpected ones are in the transcript too. An empty queue adds
 * a test failure and returns a cancelling result, except for a message box with only OK.
 */
#include "support/scripted_prompter.h"

#include <QPrinter>

#include "platform/forms/printer.h"
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include "platform/forms/commondialog.h"

namespace testing_support {

QPrinter& modulePrinter() {
  // The module's printer is the one QPrinter of the process; only its paint device is shown.
  return static_cast<QPrinter&>(forms::Printer::engine().device());
}

ScriptedPrompter::ScriptedPrompter() { forms::setPrompter(this); }
// Sets no prompter rather than the previous one, so lifetimes of two of these should not overlap.
ScriptedPrompter::~ScriptedPrompter() { forms::setPrompter(nullptr); }

ScriptedPrompter& ScriptedPrompter::answer(int result) {
  answers_.push_back(result);
  return *this;
}
ScriptedPrompter& ScriptedPrompter::input(std::optional<QString> text) {
  inputs_.push_back(std::move(text));
  return *this;
}
ScriptedPrompter& ScriptedPrompter::choose(std::optional<QString> drivePath) {
  choices_.push_back(std::move(drivePath));
  return *this;
}

QStringList ScriptedPrompter::messages() const {
  QStringList out;
  for (const ShownBox& b : shown_)
    if (b.kind == ShownBox::Message) out << b.prompt;
  return out;
}

int ScriptedPrompter::msgBox(const QString& prompt, int style, const QString& title) {
  shown_.push_back({ShownBox::Message, prompt, title, style, {}, {}, false});
  // The queue comes first: an OK-only box shown while an answer is waiting uses that answer up,
  // and later boxes get the ones after it.
  if (answers_.empty()) {
    // A box with only OK needs no scripted answer.
    if ((style & 7) == forms::vbOKOnly) return forms::vbOK;
    ADD_FAILURE() << "unexpected message box: " << prompt.toStdString() << " ["
                  << title.toStdString() << "]";
    return forms::vbCancel;
  }
  const int result = answers_.front();
  answers_.pop_front();
  return result;
}

std::optional<QString> ScriptedPrompter::inputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultText, bool masked) {
  shown_.push_back({ShownBox::Input, prompt, title, 0, {}, defaultText, masked});
  // A queued nullopt also returns nullopt, but as a planned cancel without a test failure.
  if (inputs_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
    return std::nullopt;
  }
  std::optional<QString> text;
  text.swap(inputs_.front());
  inputs_.pop_front();
  return text;
}

bool ScriptedPrompter::commonDialog(forms::CommonDialog& dialog, forms::DialogKind kind) {
  const auto boxKind = kind == forms::DialogKind::Open   ? ShownBox::Open
                       : kind == forms::DialogKind::Save ? ShownBox::Save
                                                         : ShownBox::Printer;
  shown_.push_back(
      {boxKind, dialog.DialogTitle, {}, dialog.Flags, dialog.Filter, dialog.FileName, false});
  if (choices_.empty()) {
    ADD_FAILURE() << "unexpected common dialog: " << dialog.DialogTitle.toStdString();
    return false;
  }
  auto choice = choices_.front();
  choices_.pop_front();
  // A scripted cancel leaves the dialog's FileName and the printer as they were.
  if (!choice) return false;
  if (kind == forms::DialogKind::Printer) {
    // The chosen "printer" is a PDF file, as the dialog offers when no printer is installed.
    QPrinter& printer = modulePrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // QPrinter opens the file itself and needs a host path, whereas FileName below keeps the drive
    // path as scripted.
    printer.setOutputFileName(choice->isEmpty() ? QString() : os::toHostPath(*choice));
    return true;
  }
  dialog.FileName = *choice;
  return true;
}

}  // namespace testing_support
