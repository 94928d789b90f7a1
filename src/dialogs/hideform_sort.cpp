// The search tool's sort: every entry goes through the sorted buffer and back, by name or
// grouped into folders and files.
#include <QStringList>

#include "dialogs/hideform.h"
#include "platform/lang/numeric.h"
#include "platform/os/files.h"

namespace quor {

namespace {
// The walk ends folder entries in "<D>" and file entries in "<F>", so anything without the folder
// mark counts as a file. The start folder is an entry of its own and is counted among the folders.
bool isFolderEntry(const QString& entry) { return entry.endsWith(QStringLiteral("<D>")); }
}  // namespace

QString HideForm::progressText(double value) {
  return QStringLiteral("Serch file Sorted >") + lang::CStr(value) + u'%';
}

QString HideForm::summaryText(int entries, int folders, int files) {
  return QStringLiteral("検索完了 ") + QString::number(entries) +
         QStringLiteral("のオブジェクト 内") + QStringLiteral("ディレクトリ") +
         QString::number(folders) + QStringLiteral("  ファイル") + QString::number(files);
}

void HideForm::showProgress(double value) {
  // Formatting the value costs more than the move it reports: only a shown one is made.
  Label3.setCaptionFrom([value] { return progressText(value); });
}

void HideForm::SortResults() {
  // Never two at once, nor during a walk: they would work on the same lists.
  if (sorting_ || searching_) return;
  const int n = List1.ListCount();
  if (n == 0) return;
  sorting_ = true;
  const double unit = 100.0 / (2.0 * n);
  for (int k = 1; k <= n; ++k) {
    showProgress(k * unit);
    if (!yield()) return;
    List1.setListIndex(0);
    SorList.AddItem(List1.Text());
    List1.RemoveItem(0);
  }
  int folders = 0, files = 0;
  const bool done =
      Option4.Value() ? sortByName(n, unit, folders, files) : sortByGroups(n, unit, folders, files);
  if (!done) return;
  Label3.setCaption(summaryText(List1.ListCount(), folders, files) + os::unreadNote(unread_));
  for (forms::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6})
    o->setEnabled(true);
  Command1.setEnabled(true);
  Check1.setEnabled(true);
  Check2.setValue(0);
  sorting_ = false;
  List1.setListIndex(0);
}

bool HideForm::sortByName(int n, double unit, int& folders, int& files) {
  for (int k = 1; k <= n; ++k) {
    showProgress((n + k) * unit);
    if (!yield()) return false;
    SorList.setListIndex(0);
    const QString entry = SorList.Text();
    List1.AddItem(entry);
    ++(isFolderEntry(entry) ? folders : files);
    SorList.RemoveItem(0);
  }
  return true;
}

bool HideForm::sortByGroups(int n, double unit, int& folders, int& files) {
  // The groups grow as needed, so the list stays complete whatever the counts.
  QStringList folderGroup, fileGroup;
  for (int k = 1; k <= n; ++k) {
    showProgress((n + k / 2.0) * unit);
    if (!yield()) return false;
    SorList.setListIndex(0);
    const QString entry = SorList.Text();
    if (isFolderEntry(entry)) {
      folderGroup << entry;
      ++folders;
    } else {
      fileGroup << entry;
      ++files;
    }
    SorList.RemoveItem(0);
  }
  const bool foldersFirst = Option5.Value();
  const QStringList& first = foldersFirst ? folderGroup : fileGroup;
  const QStringList& second = foldersFirst ? fileGroup : folderGroup;
  for (int m = 1; m <= first.size(); ++m) {
    List1.AddItem(first[m - 1]);
    showProgress((n + 3.0 * (m + 1) / 4) * unit);
    if (!yield()) return false;
  }
  for (int m = 1; m <= second.size(); ++m) {
    List1.AddItem(second[m - 1]);
    showProgress((n + m + 1) * unit);
    if (!yield()) return false;
  }
  return true;
}

}  // namespace quor
