/*
 * Shows the favourite folders in a list whose order mirrors the shared favourites array. Deleting
 * and moving change the list first and then copy it back whole, so an index in the list can be
 * used directly in the array. Going to a favourite hides the dialog, navigates the main window and
 * unloads; unloading brings the main window back.
 */
#include "dialogs/form2.h"

#include "core/navigation.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"

namespace quor {

namespace {
const double kButtonTop = 3330, kButtonWidth = 1965, kButtonHeight = 435;
}  // namespace

Form2::Form2(MainForm& main) : main_(main) {
  setCaption(QStringLiteral("お気に入りパス呼び出し"));
  setDesignClientSize(9855, 3795);
  setBorderStyle(forms::bsFixedDialog);
  setFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  List1.create(*this, 0, 0, 9825, 3300);
  List1.setFont(QStringLiteral("ＭＳ Ｐゴシック"), 18, true);
  // The array order is the order on screen from left to right, which is why Command5 (up) stands
  // before Command4 (down).
  struct {
    forms::CommandButton& button;
    const char* caption;
  } row[] = {{Command1, "OK"},
             {Command2, "キャンセル"},
             {Command3, "削除"},
             {Command5, "↑"},
             {Command4, "↓"}};
  double left = 0;
  for (auto& b : row) {
    b.button.create(*this, left, kButtonTop, kButtonWidth, kButtonHeight,
                    QString::fromUtf8(b.caption));
    left += kButtonWidth;
  }
  Command1.setDefault(true);
  Command2.setCancel(true);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
}

void Form2::message(const QString& text) {
  forms::MsgBox(text, forms::vbOKOnly, main_.shared.AppTitle);
}

// Callers must stop on a negative result; the message has already been shown by then.
int Form2::selectedOrAsk() {
  const int k = List1.ListIndex();
  if (k < 0) message(QStringLiteral("選択してください"));
  return k;
}

void Form2::rewriteFavPath() {
  Shared& s = main_.shared;
  // All slots are cleared before copying, so no deleted path stays behind the new end of the list.
  std::fill(s.FavPath.begin(), s.FavPath.end(), QString());
  for (int i = 0; i < List1.ListCount(); ++i) s.FavPath[i] = List1.List(i);
  s.FavCount = List1.ListCount();
}

void Form2::Command1_Click() {
  const int k = selectedOrAsk();
  if (k < 0) return;
  Hide();
  // The path is read from the shared array, which relies on rewriteFavPath() having run after
  // every change of the list.
  const QString path = main_.shared.FavPath[k];
  // A favourite whose folder has gone would leave the views as they are without a word.
  if (!os::folderExists(path))
    message(QStringLiteral("そのパスは存在しません"));
  else if (!lang::skipOnFailure([&] { GoPath(main_, path); }))
    message(QStringLiteral("そのパスは存在しません"));
  Unload();
}

void Form2::Command2_Click() { Unload(); }

void Form2::Command3_Click() {
  const int k = selectedOrAsk();
  if (k < 0) return;
  List1.RemoveItem(k);
  rewriteFavPath();
  if (List1.ListCount() > 0) List1.setListIndex(0);
}

void Form2::moveSelected(int step) {
  const int k = selectedOrAsk();
  if (k < 0) return;
  // The target is a position in the list after the removal. Moving entry 1 of three down gives 2:
  // two entries remain, and inserting at 2 puts it last.
  const int to = k + step;
  if (to < 0 || to >= List1.ListCount()) {
    message(QStringLiteral("これ以上移動できません"));
    return;
  }
  const QString text = List1.List(k);
  List1.RemoveItem(k);
  List1.AddItem(text, to);
  rewriteFavPath();
  // Selecting the entry again at its new place lets repeated clicks carry it further.
  List1.setListIndex(to);
}

void Form2::Command4_Click() { moveSelected(+1); }
void Form2::Command5_Click() { moveSelected(-1); }

void Form2::Form_Unload(int& /*cancel*/) {
  Hide();
  main_.Show();
}

}  // namespace quor
