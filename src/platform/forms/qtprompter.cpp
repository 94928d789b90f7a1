#include "platform/forms/qtprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/forms/printer.h"
#include "platform/os/paths.h"

namespace forms {

namespace {

struct ButtonSet {
  QList<QPair<QMessageBox::StandardButton, int>> buttons;
};

ButtonSet buttonsFor(int style) {
  switch (style & 7) {
    case vbOKCancel: return {{{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}};
    case vbAbortRetryIgnore:
      return {{{QMessageBox::Abort, vbAbort},
               {QMessageBox::Retry, vbRetry},
               {QMessageBox::Ignore, vbIgnore}}};
    case vbYesNoCancel:
      return {
          {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}};
    case vbYesNo: return {{{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}};
    case vbRetryCancel: return {{{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}};
    default: return {{{QMessageBox::Ok, vbOK}}};
  }
}

QMessageBox::Icon iconFor(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString hostFolderOf(const QString& drivePath) {
  if (drivePath.isEmpty()) return QString();
  try {
    return os::toHostPath(drivePath);
  } catch (...) {
    return QString();
  }
}

// The print dialog with the control's flags: the selection offered and chosen (1), no page
// range (8). On return the selection flag tells whether the user printed the selection.
bool printDialog(CommonDialog& dialog) {
  Printer::proposePdfWhenNoPrinter();
  QPrintDialog print(&Printer::qprinter(), QApplication::activeWindow());
  if (!dialog.DialogTitle.isEmpty()) print.setWindowTitle(dialog.DialogTitle);
  QAbstractPrintDialog::PrintDialogOptions options = print.options();
  options.setFlag(QAbstractPrintDialog::PrintSelection, dialog.Flags & cdlPDSelection);
  options.setFlag(QAbstractPrintDialog::PrintPageRange, !(dialog.Flags & cdlPDNoPageNums));
  print.setOptions(options);
  if (dialog.Flags & cdlPDSelection) print.setPrintRange(QAbstractPrintDialog::Selection);
  if (print.exec() != QDialog::Accepted) return false;
  dialog.Flags &= ~cdlPDSelection;
  if (print.printRange() == QAbstractPrintDialog::Selection) dialog.Flags |= cdlPDSelection;
  return true;
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(u'|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    out << parts[i] + QStringLiteral(" (") + patterns + u')';
  }
  return out;
}

int QtPrompter::msgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(iconFor(style), title, prompt, QMessageBox::NoButton,
                  QApplication::activeWindow());
  const ButtonSet set = buttonsFor(style);
  for (const auto& b : set.buttons) box.addButton(b.first);
  const int defaultIndex = (style & vbDefaultButton2) ? 1 : 0;
  if (defaultIndex < set.buttons.size()) box.setDefaultButton(set.buttons[defaultIndex].first);
  const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& b : set.buttons)
    if (b.first == clicked) return b.second;
  // Closed without a button: the cancel answer where there is one.
  for (const auto& b : set.buttons)
    if (b.second == vbCancel || b.second == vbNo) return b.second;
  return set.buttons.back().second;
}

std::optional<QString> QtPrompter::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, bool masked) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                            masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
  if (!ok) return std::nullopt;
  return text;
}

bool QtPrompter::commonDialog(CommonDialog& dialog, DialogKind kind) {
  if (kind == DialogKind::Printer) return printDialog(dialog);
  QFileDialog files(QApplication::activeWindow(), dialog.DialogTitle);
  files.setAcceptMode(kind == DialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  files.setFileMode(kind == DialogKind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = qtNameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    files.setNameFilters(filters);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
      files.selectNameFilter(filters[dialog.FilterIndex - 1]);
  }
  if (!(dialog.Flags & cdlOFNOverwritePrompt)) files.setOption(QFileDialog::DontConfirmOverwrite);
  const QString start = hostFolderOf(dialog.InitDir);
  if (!start.isEmpty()) files.setDirectory(start);
  if (!dialog.FileName.isEmpty()) {
    const QString name = dialog.FileName.mid(dialog.FileName.lastIndexOf(u'\\') + 1);
    files.selectFile(name);
  }
  if (!dialog.DefaultExt.isEmpty()) files.setDefaultSuffix(dialog.DefaultExt);
  if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return false;
  const auto drivePath = os::toDrivePath(files.selectedFiles().first());
  if (!drivePath) {
    QMessageBox::warning(QApplication::activeWindow(), dialog.DialogTitle,
                         QStringLiteral("このファイルはドライブの外にあるため開けません。"));
    return false;
  }
  dialog.FileName = *drivePath;
  dialog.FilterIndex =
      std::max(1, static_cast<int>(filters.indexOf(files.selectedNameFilter())) + 1);
  return true;
}

}  // namespace forms
