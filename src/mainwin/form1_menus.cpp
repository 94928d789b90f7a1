// The main window's menu bar, the hidden settings menu and the two popup menus.
#include "mainwin/form1.h"

namespace quor {

namespace {

using forms::Menu;
using K = QKeySequence;

// Builds the menus, one method for each top-level menu, called in turn by createMenus. Each entry
// is a Menu member of Form1 that item() attaches to a parent with its name, UTF-8 caption and
// optional shortcut, and separator() does the same with a bare dash. A parent must be initialised
// before its children, and the calls follow the order of the entries. No click is connected here;
// the wire methods assign the handlers afterwards.
void item(Menu& m, Menu& parent, const char* name, const char* caption, const K& key = K()) {
  m.initItem(parent, QString::fromLatin1(name), QString::fromUtf8(caption), key);
}

// Each dividing line needs a Menu member of its own, because one object stands for one entry.
void separator(Menu& m, Menu& parent, const char* name) { item(m, parent, name, "-"); }

}  // namespace

void Form1::createMenus() {
  createFileMenu();
  createFolderMenu();
  createViewMenu();
  createHelpMenu();
  createSettingsMenu();
  createPopupMenus();
}

void Form1::createFileMenu() {
  // The ampersand makes the letter after it the access key, so Alt+F opens this menu.
  nmenu.initTopLevel(*this, QStringLiteral("nmenu"), QStringLiteral("ファイル(&F)"));
  // Serving as parent in the next two calls is what makes this entry a submenu; it has no action
  // or shortcut of its own.
  item(AngF, nmenu, "AngF", "暗号化ファイルの操作");
  item(PasAng, AngF, "PasAng", "パスワード付き暗号化");
  item(PassHuku, AngF, "PassHuku", "パスワード付き復号");
  item(Kaku, nmenu, "Kaku", "拡張子変換ﾂｰﾙ", K(Qt::CTRL | Qt::Key_F9));
  separator(ll8, nmenu, "ll8");
  item(Finfomaintion, nmenu, "Finfomaintion", "ファイル情報");
  item(FlistMake, nmenu, "FlistMake", "ファイルリスト作成(&F)");
  item(DirFL, FlistMake, "DirFL", "現在のフォルダのすべてのファイルで作成");
  item(NowFlistToFL, FlistMake, "NowFlistToFL", "現在のファイルリストから作成");
  separator(A, nmenu, "A");
  // F9 alone is a different key sequence from the Ctrl+F9 of Kaku, so the two do not collide.
  item(OPPR, nmenu, "OPPR", "拡張子、関連づけのプログラムで開く(&O)", K(Qt::Key_F9));
  separator(l, nmenu, "l");
  item(Openfile, nmenu, "Openfile", "開く(&O)");
  separator(ll7, nmenu, "ll7");
  item(FiltSet, nmenu, "FiltSet", "フィルターの追加", K(Qt::CTRL | Qt::Key_A));
  item(FiltEdi, nmenu, "FiltEdi", "追加フィルターの整理", K(Qt::CTRL | Qt::Key_F));
  separator(l2, nmenu, "l2");
  item(pri, nmenu, "pri", "印刷(&P)", K(Qt::CTRL | Qt::Key_P));
  separator(l3, nmenu, "l3");
  // As menu shortcuts, Ctrl+C here and Ctrl+X below stand for copying a file and ending the
  // program, not for their usual clipboard actions.
  item(Cop, nmenu, "Cop", "コピー作成(&C)", K(Qt::CTRL | Qt::Key_C));
  item(del, nmenu, "del", "削除(&D)", K(Qt::CTRL | Qt::Key_D));
  separator(l4, nmenu, "l4");
  item(exi, nmenu, "exi", "Quorの終了(&X)", K(Qt::CTRL | Qt::Key_X));
}

void Form1::createFolderMenu() {
  MPath.initTopLevel(*this, QStringLiteral("MPath"), QStringLiteral("フォルダ(&P)"));
  item(FoInfo, MPath, "FoInfo", "フォルダ情報");
  item(DriveInfo, MPath, "DriveInfo", "ドライブ情報");
  // The separators differ by a letter or two: l9 and l8 belong here, ll8 and ll7 to the file menu.
  // Using one twice would initialise the same object under a second parent.
  separator(l9, MPath, "l9");
  item(directdir, MPath, "directdir", "パスﾀﾞｲﾚｸﾄ入力(&D)", K(Qt::Key_F4));
  separator(l8, MPath, "l8");
  item(makedir, MPath, "makedir", "現在のフォルダに新しいフォルダを作成(&N)");
  item(XCopy, MPath, "XCopy", "現在のフォルダをコピー(&C)");
  item(MoveFolder, MPath, "MoveFolder", "現在のフォルダを削除");
  separator(np, MPath, "np");
  // These three jumps put their folder into Combo2 and run its click handler, so they behave like
  // a path picked there.
  item(ToWin, MPath, "ToWin", "Windowsフォルダへ");
  item(ToDesk, MPath, "ToDesk", "デスクトップへ");
  item(ToMyDoc, MPath, "ToMyDoc", "マイドキュメントへ");
  separator(lll5, MPath, "lll5");
  item(Fmoju, MPath, "Fmoju", "フォルダ/ファイル検索ﾂｰﾙ", K(Qt::CTRL | Qt::Key_S));
  separator(lll6, MPath, "lll6");
  item(ExpNow, MPath, "ExpNow", "現在のディレクトリ", K(Qt::Key_F12));
  item(Expl, MPath, "Expl", "ｴｸｽﾌﾟﾛｰﾗ通常起動", K(Qt::Key_F11));
  separator(l7, MPath, "l7");
  // F1 is taken by the favourites, so the help entry carries no shortcut.
  item(AddO, MPath, "AddO", "お気に入りへの追加(&A)", K(Qt::Key_F1));
  item(CallO, MPath, "CallO", "お気に入りの呼び出し(&C)", K(Qt::Key_F2));
}

void Form1::createViewMenu() {
  MVisu.initTopLevel(*this, QStringLiteral("MVisu"), QStringLiteral("表示(&V)"));
  item(taskTin, MVisu, "taskTin", "タスクトレイに入れる");
  item(ZenBit, MVisu, "ZenBit", "全画面表示(&L)", K(Qt::Key_F8));
  item(minwindow, MVisu, "minwindow", "ミニマムウィンドウ(&M)");
  item(MiniWebGo, MVisu, "MiniWebGo", "ミニマムWebブラウザ(Powered By IE)");
  separator(lll9, MVisu, "lll9");
  // Shift+Delete and the Alt+Backspace below are old Windows keys for cut and undo; as shortcuts
  // here they close the program at once and move the window off the screen.
  item(Dexit, MVisu, "Dexit", "即座に画面排除後、強制終了", K(Qt::SHIFT | Qt::Key_Delete));
  item(OutF, MVisu, "OutF", "画面外強制移動(&O)", K(Qt::ALT | Qt::Key_Backspace));
  separator(lll10, MVisu, "lll10");
  item(SPlug, MVisu, "SPlug", "SusiePlugin情報(&S)");
  separator(lll11, MVisu, "lll11");
  item(ReViewS, MVisu, "ReViewS", "最新の情報に更新", K(Qt::Key_F5));
  // Ctrl+O opens the options, which is why the open command in the file menu has an access key but
  // no shortcut.
  item(OptionS, MVisu, "OptionS", "オプション(&O)", K(Qt::CTRL | Qt::Key_O));
}

void Form1::createHelpMenu() {
  Hel.initTopLevel(*this, QStringLiteral("Hel"), QStringLiteral("ヘルプ(&H)"));
  item(ver, Hel, "ver", "ヴァージョン情報(&I)", K(Qt::Key_F6));
  separator(ll3, Hel, "ll3");
  item(HLPImv, Hel, "HLPImv", "ヘルプ");
  item(HLP, Hel, "HLP", "SorvaneRelliプロジェクト公式ＨＰへ");
}

void Form1::createSettingsMenu() {
  SetD.initTopLevel(*this, QStringLiteral("SetD"), QStringLiteral("設定(&S)"));
  // Hiding the top entry keeps the whole tree off the menu bar, while its items still exist and
  // can carry their check marks as on/off settings.
  SetD.setVisible(false);
  item(PsetD, SetD, "PsetD", "ピクチャー(&P)");
  item(SetAutoPD, PsetD, "SetAutoPD", "全画面表示の自動サイズ調整");
  item(ZenHi, PsetD, "ZenHi", "全画面表示時比率を変えずにサイズ調整");
  item(SetTD, SetD, "SetTD", "テキスト(&T)");
  item(InBaNotD, SetTD, "InBaNotD", "INI,BATファイルのコピー禁止");
  item(EdiOK, SetTD, "EdiOK", "テキストを編集可能にする");
  item(SetAD, SetD, "SetAD", "オーディオファイル(&A)");
  item(SetAuD, SetAD, "SetAuD", "ファイルを選択したら再生する");
  item(SetAuRepD, SetAD, "SetAuRepD", "ファイルを選択したらリピートをオンにする");
  item(SetRepD, SetAD, "SetRepD", "リピート時、確認をとる");
  item(MenuVFilelist, SetD, "MenuVFilelist", "ファイルリスト(&F)");
  item(MunuASet, MenuVFilelist, "MunuASet", "アーカイブファイルの表示(&A)");
  item(Hiddemset, MenuVFilelist, "Hiddemset", "隠しファイルの表示(&H)");
  item(SYSSet, MenuVFilelist, "SYSSet", "ｼｽﾃﾑファイルの表示");
  // These three options start switched on: automatic sizing in full screen, the ban on copying INI
  // and BAT files, and the listing of archive files.
  SetAutoPD.setChecked(true);
  InBaNotD.setChecked(true);
  MunuASet.setChecked(true);
}

void Form1::createPopupMenus() {
  rtfmenu.initTopLevel(*this, QStringLiteral("rtfmenu"), QStringLiteral("RTF"));
  // A popup still needs a top-level entry as parent for its items; hiding that entry keeps it off
  // the bar.
  rtfmenu.setVisible(false);
  item(rtfsa, rtfmenu, "rtfsa", "Save");
  HideMenu.initTopLevel(*this, QStringLiteral("HideMenu"), QStringLiteral("HideMenu"));
  item(Re, HideMenu, "Re", "元の大きさに戻す(&R)");
  separator(llll, HideMenu, "llll");
  // The caption repeats that of minwindow in the view menu, but this is a separate member with its
  // own click slot. The same holds for exit beside exi and VrIOnfo beside ver, so a change to one
  // handler does not reach the other.
  item(minws, HideMenu, "minws", "ミニマムウィンドウ(&M)");
  item(minwebs, HideMenu, "minwebs", "ミニマムWebブラウザー(&W)");
  separator(lll1, HideMenu, "lll1");
  item(exit, HideMenu, "exit", "終了(&X)");
  separator(lll2, HideMenu, "lll2");
  item(VrIOnfo, HideMenu, "VrIOnfo", "ヴァージョン情報(&I)");
}

}  // namespace quor
