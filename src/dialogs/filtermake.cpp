/*
 * Gathers a name, file patterns and a reading mode, and stores them as one filter row. Patterns
 * reach the list through the text box, whether typed or proposed from a dropped file, and pass the
 * same check there. OK looks for a free row, writes it, has the main window's filter box rebuilt
 * and closes; when something is lacking it shows a message and leaves the dialog open.
 */
#include "dialogs/filtermake.h"

#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/lang/numeric.h"

namespace quor {

// Each pattern contributes three entries in a row, so two patterns give six. Equal spellings are
// not merged.
QString threeCasePatterns(const QStringList& patterns) {
  QStringList out;
  for (const QString& p : patterns) out << p.toUpper() << p.toLower() << lang::StrConvProper(p);
  return out.join(u';');
}

QString proposedPattern(const QString& path) {
  // A file outside every drive comes as a host path: its name follows the last "/".
  const QString name = path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
  // The last dot decides: "a.tar.gz" gives "*.gz", "README" gives "*.*" and a name ending in a dot
  // gives "*.".
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QStringLiteral("*.*") : u'*' + name.mid(dot);
}

FilterMake::FilterMake(MainForm& main, std::function<void()> rebuildFilterBox)
    : main_(main), rebuildFilterBox_(std::move(rebuildFilterBox)) {
  setCaption(QStringLiteral("ファイルフィルター新規登録ﾀﾞｲｱﾛｸﾞ"));
  setDesignClientSize(6735, 3675);
  setBorderStyle(forms::bsFixedDialog);
  setFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  Label1.create(*this, 120, 150, 1170, 255, QStringLiteral("登録名(&N)："));
  Text1.create(*this, 1320, 90, 5295, 330);
  Label1.setBuddy(Text1);
  Frame1.create(*this, 120, 540, 4260, 3015, QStringLiteral("フィルター"));
  List1.create(Frame1, 120, 300, 1860, 2580);
  Text2.create(Frame1, 2100, 300, 2040, 330);
  Command1.create(Frame1, 2100, 690, 975, 375, QStringLiteral("追加"));
  Command2.create(Frame1, 3165, 690, 975, 375, QStringLiteral("削除"));
  Label2.create(Frame1, 2100, 1140, 2040, 780,
                QStringLiteral("ここに、ファイルをドロップすると、拡張子を自動認識します。↓"));
  Label2.setWordWrap(true);
  Picture1.create(Frame1, 2100, 1950, 2040, 930);
  Picture1.setOLEDropMode(forms::vbOLEDropManual);
  Frame2.create(*this, 4500, 540, 2115, 855, QStringLiteral("読み込み方式"));
  Combo1.create(Frame2, 120, 360, 1875, 330, forms::vbComboDropdownList);
  // The order of the entries is the stored mode number: 0 picture, 1 text, 2 browser.
  for (const char* mode : {"ピクチャー", "テキスト", "WWWブラウザ"})
    Combo1.AddItem(QString::fromUtf8(mode));
  Command3.create(*this, 4500, 2670, 2115, 375, QStringLiteral("OK"));
  Command4.create(*this, 4500, 3135, 2115, 375, QStringLiteral("キャンセル"));
  Command3.setDefault(true);
  Command4.setCancel(true);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Picture1.OLEDragDrop = [this](const forms::DropData& data, int&, int, int, double, double) {
    Picture1_OLEDragDrop(data);
  };
}

// Text is preselected, so the mode stored by OK is a valid index even if the user never opens the
// box.
void FilterMake::Form_Load() { Combo1.setListIndex(1); }

void FilterMake::message(const QString& text) {
  forms::MsgBox(text, forms::vbOKOnly, main_.shared.AppTitle);
}

void FilterMake::Command1_Click() {
  // Only the first two characters are checked, so "*." alone is accepted.
  if (Text2.Text().left(2) != QLatin1String("*.")) {
    message(QStringLiteral("正しい入力でありません"));
    return;
  }
  List1.AddItem(Text2.Text());
}

void FilterMake::Command2_Click() {
  if (List1.ListIndex() >= 0) List1.RemoveItem(List1.ListIndex());
}

void FilterMake::Picture1_OLEDragDrop(const forms::DropData& data) {
  QString path;
  // The tests run from left to right, so file(1), the first dropped file, is asked for only when
  // there is one. A failure while fetching it ends in the same message, and further files are
  // ignored.
  if (!data.hasFiles() || data.count() == 0 || !lang::skipOnFailure([&] { path = data.file(1); })) {
    message(QStringLiteral("Command Line Error!"));
    return;
  }
  // The proposal only fills the text box; the user still has to add it. It starts with "*.", so it
  // passes the check in Command1_Click().
  Text2.setText(proposedPattern(path));
}

void FilterMake::Command3_Click() {
  // A filter without a pattern would list nothing: nothing is stored until there is one.
  if (List1.ListCount() == 0) {
    message(QStringLiteral("ファイルパターンを追加してください"));
    return;
  }
  FilterTable& table = main_.shared.FilterTable;
  // The row limit is tested before the table is read, so a full table ends at 1000 without an
  // access past its end.
  int row = 0;
  while (row < kFilterRows && !table[row].isFree()) ++row;
  if (row == kFilterRows) {
    message(QStringLiteral("空きがありません"));
    return;
  }
  // The mode is stored in number form, unlike the text form the organiser writes; readModeNumber()
  // treats both alike.
  table[row] = {FilterCell::text(Text1.Text()), FilterCell::text(threeCasePatterns(List1.items())),
                FilterCell::number(Combo1.ListIndex())};
  // The selection is noted before the rebuild and put back by index afterwards, so registering a
  // filter does not switch the one in use.
  const int selected = main_.Combo1.ListIndex();
  rebuildFilterBox_();
  main_.Combo1.setListIndex(selected);
  Unload();
}

void FilterMake::Command4_Click() { Unload(); }

}  // namespace quor
