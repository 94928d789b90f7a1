// The favourites commands: add the current folder, call up the favourites dialog.
#include "dialogs/form2.h"
#include "mainwin/form1.h"

namespace quor {

void Form1::AddO_Click() {
  // The slots are all in use: a further favourite would have nowhere to go.
  if (shared.FavCount >= static_cast<int>(shared.FavPath.size())) {
    forms::MsgBox(QStringLiteral("お気に入りはこれ以上登録できません"), forms::vbOKOnly,
                  shared.AppTitle);
    return;
  }
  if (forms::MsgBox(QStringLiteral("現在のパスをお気に入りに登録します。よろしいですか？"),
                    forms::vbYesNo, shared.AppTitle) != forms::vbYes)
    return;
  shared.FavPath[shared.FavCount] = Dir1.Path();
  ++shared.FavCount;
}

void Form1::CallO_Click() {
  Form2 dialog(*this);
  dialog.Load();
  if (shared.FavCount == 0) {
    forms::MsgBox(QStringLiteral("登録されていません"), forms::vbOKOnly, shared.AppTitle);
    return;
  }
  for (int i = 0; i < shared.FavCount; ++i) dialog.List1.AddItem(shared.FavPath[i]);
  dialog.Show(forms::vbModal);
}

}  // namespace quor
