/*
 * Lets the user change the main window's folder and choose a file from a small window that keeps
 * no folder state of its own. A typed or chosen folder goes through changeFolder() to GoPath,
 * after which GetD() copies the main window's lists again. A click on a file is passed back by
 * index, and the mini window then redraws from the main window's picture.
 */
#include "viewers/form3.h"

#include "core/navigation.h"
#include "platform/forms/keys.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "viewers/miniwindow.h"

namespace quor {

// "C:\Users\Docs" gives "C:\Users\". The path must come without a trailing "\", or it would be
// returned unchanged.
std::optional<QString> parentTarget(const QString& current) {
  if (current.size() == 3) return std::nullopt;
  const int cut = current.lastIndexOf(u'\\');
  if (cut < 0) return std::nullopt;
  return current.left(cut + 1);
}

Form3::Form3(MainForm& main, Shared& shared, MiniWindow& mini)
    : main(main), shared(shared), mini(mini) {
  setCaption(QStringLiteral("ミニマムディレクトリチェンジャー"));
  setBorderStyle(forms::bsSizableToolWindow);
  setDesignClientSize(2460, 1995);
  Combo1.create(*this, 0, 0, 2360, 300, forms::vbComboDropdown);
  Combo1.setToolTipText(QStringLiteral("ドライブを変更する際は直接入力してEnterを押してください"));
  List1.create(*this, 0, 350, 2360, 1500);
  Combo1.Click = [this] { Combo1_Click(); };
  Combo1.KeyDown = [this](int& key, int shift) { Combo1_KeyDown(key, shift); };
  List1.Click = [this] { List1_Click(); };
}

void Form3::Form_Load() {
  Combo1.Clear();
  List1.Clear();
  GetD();
}

// Copies the entries in the main window's order, so that an index in List1 means the same file in
// File1; List1_Click() relies on this.
void Form3::GetD() {
  Combo1.setVisible(false);
  List1.setVisible(false);
  Combo1.Clear();
  List1.Clear();
  for (int i = 0; i < main.Combo2.ListCount(); ++i) Combo1.AddItem(main.Combo2.List(i));
  for (int i = 0; i < main.File1.ListCount(); ++i) List1.AddItem(main.File1.List(i));
  Combo1.setVisible(true);
  List1.setVisible(true);
  setCaption(QStringLiteral("ミニマムディレクトリチェンジャー　- ") + main.Dir1.Path());
  if (List1.ListCount() > 0) List1.setListIndex(0);
}

void Form3::Combo1_Click() { changeFolder(); }

void Form3::Combo1_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyReturn) changeFolder();
}

// The main window's box first gets the text as typed and, once GoPath succeeds, the folder
// reached, which differs for "..". An exception skips the refresh, so the old lists stay.
void Form3::changeFolder() {
  main.Combo2.setText(Combo1.Text());
  QString target = Combo1.Text();
  try {
    if (target == QStringLiteral("..")) {
      const auto parent = parentTarget(main.Dir1.Path());
      if (!parent) return;  // a drive root has no parent
      target = *parent;
    }
    GoPath(main, target);
    main.Combo2.setText(target);
    GetD();
  } catch (const std::exception&) {
    forms::MsgBox(target + QStringLiteral("は利用出来ない状況にあるか存在しません"),
                  forms::vbOKOnly, shared.AppTitle + QStringLiteral(" - PathDirectInput"));
  }
}

void Form3::List1_Click() {
  const int index = List1.ListIndex();
  // The main window's list may have changed since the last refresh: a choice beyond it is
  // ignored.
  if (index < 0 || index >= main.File1.ListCount()) return;
  // The selection comes first because Mirror() copies whatever the main window's picture box holds
  // at that moment.
  main.File1.setListIndex(index);
  mini.Mirror();
  mini.writeFileCaption();
}

void Form3::Form_Resize() {
  // Corrects one dimension per pass and leaves the layout to the resize this raises: 100 x 100
  // first gets height 400, then width 200, and only then are the controls placed.
  if (Height() < 400) {
    setHeight(400);
    return;
  }
  if (Width() < 200) {
    setWidth(200);
    return;
  }
  Combo1.Move(0, 0, Width() - 100, Combo1.Height());
  // A window lower than the box and the margins gives the list no height, not a negative one.
  List1.Move(0, Combo1.Height() + 50, Width() - 100,
             std::max(0.0, Height() - Combo1.Height() - 300));
}

void Form3::Form_Unload(int&) { mini.Show(); }

}  // namespace quor
