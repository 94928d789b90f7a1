#include "platform/forms/qtprompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/drivefiledialog.h"
#include "platform/forms/printer.h"
#include "platform/os/paths.h"

namespace forms {

namespace {

// The answers of a box's buttons, in their order.
QList<int> answersFor(int style) {
  // The low three bits pick the button set, so a style of 36 gives 36 & 7 = 4, the Yes/No pair.
  // The order matters: msgBox creates the buttons in it and looks the answer up by the same index.
  // An unknown set falls back to a lone OK.
  switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

}  // namespace

// msgBox and inputBox both set their captions from here, so the wording does not depend on Qt's
// own translations. An unknown answer gives an empty caption.
QString buttonText(int answer) {
  switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("キャンセル");
    case vbAbort: return QStringLiteral("中止");
    case vbRetry: return QStringLiteral("再試行");
    case vbIgnore: return QStringLiteral("無視");
    case vbYes: return QStringLiteral("はい");
    case vbNo: return QStringLiteral("いいえ");
    default: return QString();
  }
}

namespace {

// The role decides how Qt places a button and which one Escape presses: a single button with
// RejectRole, or failing that a single one with NoRole. This is why No answers Escape in a Yes/No
// box.
QMessageBox::ButtonRole roleOf(int answer) {
  switch (answer) {
    case vbOK:
    case vbYes:
    case vbRetry: return QMessageBox::AcceptRole;
    case vbNo: return QMessageBox::NoRole;
    case vbIgnore: return QMessageBox::ActionRole;
    default: return QMessageBox::RejectRole;  // Cancel and Abort answer Escape
  }
}

// The icon sits in bits 4 to 6, apart from the button set, so a style of 36 gives 36 & 0x70 = 32.
// A value that matches no case shows no icon.
QMessageBox::Icon iconFor(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The print dialog with the control's flags: the selection offered and chosen (1), no page
// range (8). On return the selection flag tells whether the user printed the selection.
bool printDialog(CommonDialog& dialog) {
  bool selection = dialog.Flags & cdlPDSelection;
  // The dialog title is the file dialogs' only: the print dialog keeps its own.
  if (!Printer::engine().dialog(QApplication::activeWindow(), QString(),
                                !(dialog.Flags & cdlPDNoPageNums), selection))
    return false;
  dialog.Flags &= ~cdlPDSelection;
  if (selection) dialog.Flags |= cdlPDSelection;
  return true;
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(u'|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& name = parts[i];
    const QString& listed = parts[i + 1];
    QString patterns = listed;
    patterns.replace(u';', u' ');
    // The dialog reads the patterns, blank-separated, from the name's last brackets; a name
    // that shows them there already ("テキストファイル(*.txt)") is not given them again.
    const QString shown = u'(' + listed + u')';
    if (name.endsWith(shown))
      out << name.left(name.size() - shown.size()) + u'(' + patterns + u')';
    else
      out << name + QStringLiteral(" (") + patterns + u')';
  }
  return out;
}

int QtPrompter::msgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(iconFor(style), title, prompt, QMessageBox::NoButton,
                  QApplication::activeWindow());
  const QList<int> answers = answersFor(style);
  QList<QPushButton*> buttons;
  for (int answer : answers) buttons << box.addButton(buttonText(answer), roleOf(answer));
  const int defaultIndex = (style & vbDefaultButton2) ? 1 : 0;
  // A box with fewer buttons than the style asks for, such as a lone OK with the second as
  // default, leaves the choice to Qt.
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
  box.exec();
  // The button is found by pointer, because the result of exec() is not a usable answer for
  // buttons added with custom text. No clicked button gives -1.
  const int clicked = static_cast<int>(buttons.indexOf(box.clickedButton()));
  if (clicked >= 0) return answers[clicked];
  // Closed without a button: the cancel answer where there is one.
  for (int answer : answers)
    if (answer == vbCancel || answer == vbNo) return answer;
  return answers.back();
}

// Cancelling returns nullopt, which callers can tell apart from an empty text confirmed with OK.
std::optional<QString> QtPrompter::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, bool masked) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(buttonText(vbOK));
  dialog.setCancelButtonText(buttonText(vbCancel));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

bool QtPrompter::commonDialog(CommonDialog& dialog, DialogKind kind) {
  if (kind == DialogKind::Printer) return printDialog(dialog);
  DriveFileDialog files(QApplication::activeWindow(), dialog.DialogTitle, kind == DialogKind::Save);
  const QStringList filters = qtNameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    files.setNameFilters(filters);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
      files.selectNameFilter(filters[dialog.FilterIndex - 1]);
  }
  if (!(dialog.Flags & cdlOFNOverwritePrompt)) files.setOption(QFileDialog::DontConfirmOverwrite);
  // A file name with a folder opens there, as the folder to start in does.
  const bool nameHasFolder = os::parseDrivePath(dialog.FileName).has_value();
  files.startIn(!dialog.InitDir.isEmpty() ? dialog.InitDir
                : nameHasFolder           ? os::parentPath(dialog.FileName)
                                          : QString());
  if (!dialog.FileName.isEmpty())
    files.selectFile(dialog.FileName.mid(dialog.FileName.lastIndexOf(u'\\') + 1));
  if (!dialog.DefaultExt.isEmpty()) files.setDefaultSuffix(dialog.DefaultExt);
  if (files.exec() != QDialog::Accepted) return false;
  const QString chosen = files.chosenDrivePath();
  if (chosen.isEmpty()) return false;  // the dialog takes nothing outside the drives
  dialog.FileName = chosen;
  dialog.FilterIndex =
      std::max(1, static_cast<int>(filters.indexOf(files.selectedNameFilter())) + 1);
  return true;
}

}  // namespace forms
