/*
 * Shows a folder through two file lists, one for the extension to convert and one for the new
 * extension, and renames the files of the first. The drive list drives the folder list, which
 * drives both file lists, while the text boxes set their patterns. A conversion checks the new
 * extension, collects the names, builds all rename steps and hands them over together. Afterwards
 * the lists are refreshed and the failures reported.
 */
#include "dialogs/form5.h"

#include "core/mainform.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/os/curdir.h"
#include "platform/os/rename.h"

namespace quor {

Form5::Form5(MainForm& main) : main_(main) {
  setCaption(QStringLiteral("拡張子変換ツール"));
  setBorderStyle(forms::bsFixedSingle);
  setDesignClientSize(5835, 5340);
  createControls();
  // Handlers are attached only once the controls exist and have their starting values, so nothing
  // set in createControls() can reach them.
  wireEvents();
  const QString folder = os::processCurrentFolder();
  // Each list is set under its own guard, so a failure in one does not keep the others from
  // getting the folder.
  lang::skipOnFailure([&] { Dir1.setPath(folder); });
  lang::skipOnFailure([&] { File1.setPath(folder); });
  lang::skipOnFailure([&] { File2.setPath(folder); });
}

void Form5::createControls() {
  Drive1.create(*this, 0, 0, 2325, 300);
  Dir1.create(*this, 30, 300, 2295, 2820);
  File1.create(*this, 2370, 0, 1785, 3150);
  // The same pattern Text1_Change() builds from an empty text box.
  File1.setPattern(QStringLiteral("*."));
  File1.setHidden(true);
  File1.setSystem(true);
  File2.create(*this, 4170, 0, 1665, 3150);
  File2.setPattern(QStringLiteral("*."));
  Frame1.create(*this, 90, 3180, 5355, 1185, QStringLiteral("Option"));
  Check1.create(Frame1, 120, 210, 2115, 255, QStringLiteral("読み込み専用ファイル"));
  Check2.create(Frame1, 120, 450, 2265, 315, QStringLiteral("システムファイル"));
  Check3.create(Frame1, 120, 750, 2295, 285, QStringLiteral("隠しファイル"));
  for (forms::CheckBox* c : {&Check1, &Check2, &Check3}) c->setValue(1);
  Label1.create(*this, 180, 4470, 2340, 180, QStringLiteral("変換の対象となる拡張子（左）："));
  Text1.create(*this, 2580, 4440, 1185, 270);
  Label2.create(*this, 810, 4770, 1710, 180, QStringLiteral("変換後の拡張子（右）："));
  Text2.create(*this, 2580, 4740, 1185, 270);
  Command1.create(*this, 3930, 4470, 1545, 525, QStringLiteral("変換"));
  Command1.setFont(QStringLiteral("ＭＳ Ｐゴシック"), 20.25);
  Label3.create(*this, 120, 5040, 4605, 180,
                QStringLiteral("変換する拡張子の入力方式は\"．\"の後の文字のみでOKです"));
}

void Form5::wireEvents() {
  Drive1.Change = [this] { Drive1_Change(); };
  Dir1.Change = [this] { Dir1_Change(); };
  Text1.Change = [this] { Text1_Change(); };
  Text2.Change = [this] { Text2_Change(); };
  Check1.Click = [this] { Check1_Click(); };
  Check2.Click = [this] { Check2_Click(); };
  Check3.Click = [this] { Check3_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

void Form5::Drive1_Change() {
  // A drive that cannot be read leaves the lists on the folder they show.
  if (!lang::skipOnFailure([&] { Dir1.setPath(Drive1.Drive()); }))
    lang::skipOnFailure([&] { Drive1.setDrive(Dir1.Path()); });
}

// Both lists follow Dir1, whose path is also the folder Command1_Click() renames in.
void Form5::Dir1_Change() {
  lang::skipOnFailure([&] { File1.setPath(Dir1.Path()); });
  lang::skipOnFailure([&] { File2.setPath(Dir1.Path()); });
}

void Form5::Text1_Change() { File1.setPattern(QStringLiteral("*.") + Text1.Text()); }
void Form5::Text2_Change() { File2.setPattern(QStringLiteral("*.") + Text2.Text()); }

// File1 holds the switches and File2 takes them over, so a file stays visible under the same
// conditions after it changes sides.
void Form5::copySwitches() {
  File2.setReadOnly(File1.ReadOnly());
  File2.setSystem(File1.System());
  File2.setHidden(File1.Hidden());
}

void Form5::Check1_Click() {
  File1.setReadOnly(Check1.Value() != 0);
  copySwitches();
}
void Form5::Check2_Click() {
  File1.setSystem(Check2.Value() != 0);
  copySwitches();
}
void Form5::Check3_Click() {
  File1.setHidden(Check3.Value() != 0);
  copySwitches();
}

// The cut leaves the dot in place because `cut` counts only the characters after it: "photo.jpeg"
// with a cut of 4 and "png" becomes "photo." and then "photo.png".
QString Form5::convertedName(const QString& name, int cut, const QString& extension) {
  if (cut >= name.size()) return QString();
  return name.left(name.size() - cut) + extension;
}

// A single dot is allowed, so "tar.gz" passes while "..", "\" and "/" are refused.
bool Form5::unsafeExtension(const QString& extension) {
  return extension.contains(u'\\') || extension.contains(u'/') ||
         extension.contains(QStringLiteral(".."));
}

QStringList Form5::collectNames() {
  // Every name is collected before the first file gets its new one.
  QStringList names;
  // FileName() gives the selected entry, so each one is selected in turn; the last stays selected.
  for (int i = 0; i < File1.ListCount(); ++i) {
    File1.setListIndex(i);
    names << File1.FileName();
  }
  return names;
}

void Form5::Command1_Click() {
  if (File1.ListCount() == 0) return;
  if (unsafeExtension(Text2.Text())) {
    forms::MsgBox(QStringLiteral("変換後の拡張子に \\ / .. は使えません"));
    return;
  }
  const QString folder = Dir1.Path();
  const QStringList names = collectNames();
  // The length comes from the same text that makes File1's pattern, so it matches the ending of
  // the listed names.
  const int cut = static_cast<int>(Text1.Text().size());
  std::vector<os::RenameStep> steps;
  for (const QString& name : names) steps.push_back({name, convertedName(name, cut, Text2.Text())});
  // The results start as failures. If renameInFolder() fails as a whole, the assignment never
  // happens and every file is reported with this error instead of passing as renamed.
  std::vector<int> results(steps.size(), lang::errPathNotFound);
  lang::skipOnFailure([&] { results = os::renameInFolder(folder, steps); });
  QStringList failures;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Zero means the file was renamed; any other value is an error number and becomes a line with
    // the old name, the new name and the reason.
    if (results[i] == 0) continue;
    const QString reason = results[i] == lang::errFileExists
                               ? QStringLiteral("同じ名前のファイルがあります")
                               : lang::errorText(results[i]);
    failures << steps[i].from + QStringLiteral(" → ") + steps[i].to + QStringLiteral(" : ") +
                    reason;
  }
  // The main window's file list is refreshed too, since it may be showing the same folder.
  File1.Refresh();
  File2.Refresh();
  main_.File1.Refresh();
  reportFailures(failures);
}

void Form5::reportFailures(const QStringList& failures) {
  if (failures.isEmpty()) return;
  // The other files are renamed; a long list shows its beginning.
  QStringList shown = failures.mid(0, 20);
  // With 25 failures the first 20 are listed and one more line counts the other 5. The difference
  // is taken before that line is added.
  if (failures.size() > shown.size())
    shown << QStringLiteral("ほか %1 件").arg(failures.size() - shown.size());
  forms::MsgBox(QStringLiteral("次のファイルは変換しませんでした:\r\n") +
                shown.join(QStringLiteral("\r\n")));
}

}  // namespace quor
