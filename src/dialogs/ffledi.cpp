/*
 * Edits a copy of the filter table held in three parallel list boxes: names in the visible one,
 * patterns and reading modes in two others. Loading fills them, selecting a name shows the
 * matching entries, and deletions touch the lists alone. The shared table changes only on OK,
 * which rewrites it whole and then has the filter box rebuilt.
 */
#include "dialogs/ffledi.h"

namespace quor {

QString readModeCaption(const QString& mode) {
  static const char* const captions[] = {"ピクチャー形式", "テキスト形式", "WWWブラウザ形式",
                                         "実行可能型"};
  for (int i = 0; i < 4; ++i)
    if (mode == QString::number(i)) return QString::fromUtf8(captions[i]);
  return QString();
}

FFLEdi::FFLEdi(Shared& shared, std::function<void()> rebuildFilterBox)
    : shared_(shared), rebuildFilterBox_(std::move(rebuildFilterBox)) {
  setCaption(QStringLiteral("追加フィルターの整理"));
  setDesignClientSize(6225, 3510);
  setBorderStyle(forms::bsFixedDialog);
  setFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  List1.create(*this, 60, 60, 3255, 3390);
  List2.create(*this, 0, 0, 0, 0, false, false);
  List3.create(*this, 0, 0, 0, 0, false, false);
  Frame1.create(*this, 3375, 60, 2790, 1950, QStringLiteral("フィルタデータ"));
  Label1.create(Frame1, 120, 300, 2550, 375);
  Label2.create(Frame1, 120, 720, 2550, 1125);
  Label2.setWordWrap(true);
  Command1.create(*this, 3375, 2130, 1365, 435, QStringLiteral("削除"));
  Command2.create(*this, 4800, 2130, 1365, 435, QStringLiteral("オールデリート"));
  Command3.create(*this, 3375, 2955, 1365, 435, QStringLiteral("OK"));
  Command4.create(*this, 4800, 2955, 1365, 435, QStringLiteral("キャンセル"));
  // OK answers Enter, as in every dialog of the program.
  Command3.setDefault(true);
  Command4.setCancel(true);
  List1.Click = [this] { List1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void FFLEdi::Form_Load() {
  for (const UserFilter& row : shared_.FilterTable) {
    // Rows are packed from the front, so the first free one ends the list.
    if (row.isFree()) break;
    List1.AddItem(row.name.asText());
    List2.AddItem(row.patterns.asText());
    List3.AddItem(row.ReadMode.asText());
  }
}

void FFLEdi::List1_Click() {
  const int k = List1.ListIndex();
  if (k < 0) return;
  List2.setListIndex(k);
  List3.setListIndex(k);
  Label2.setCaption(List2.List(k));
  const QString caption = readModeCaption(List3.List(k));
  if (!caption.isEmpty()) Label1.setCaption(caption);
}

// An index must mean the same filter in all three lists, so an entry leaves them together.
void FFLEdi::removeAt(int index) {
  List2.RemoveItem(index);
  List3.RemoveItem(index);
  List1.RemoveItem(index);
}

void FFLEdi::Command1_Click() {
  if (List1.ListIndex() >= 0) removeAt(List1.ListIndex());
}

void FFLEdi::Command2_Click() {
  // The count is taken beforehand because ListCount() shrinks with each removal; the entry to
  // remove is then always at 0.
  const int n = List1.ListCount();
  for (int i = 0; i < n; ++i) {
    List1.setListIndex(0);
    removeAt(0);
  }
}

void FFLEdi::Command3_Click() {
  // Every row is blanked first, so that rows past the remaining entries become free. With five
  // filters and two deleted, rows 3 and 4 would otherwise keep their old contents.
  for (UserFilter& row : shared_.FilterTable)
    row = {FilterCell::text({}), FilterCell::text({}), FilterCell::text({})};
  for (int k = 0; k < List1.ListCount(); ++k)
    shared_.FilterTable[k] = {FilterCell::text(List1.List(k)), FilterCell::text(List2.List(k)),
                              FilterCell::text(List3.List(k))};
  // The rebuild reads the table, so it has to follow the writing.
  rebuildFilterBox_();
  Unload();
}

void FFLEdi::Command4_Click() { Unload(); }

}  // namespace quor
