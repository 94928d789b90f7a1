// The options dialog's design: the tab strip, its four tabs and the button row.
#include "dialogs/optionform.h"

namespace quor {

namespace {
// In the same design units as the positions and sizes below.
constexpr double kCheckHeight = 300;
}  // namespace

// Builds the whole dialog before any event is wired, so nothing that happens to a control during
// construction reaches a handler. The tab strip must come first, because the four tab builders
// fetch their pages from it; the current values are filled in later by Form_Load.
OptionForm::OptionForm(MainForm& main) : main_(main) {
  setCaption(QStringLiteral("Quor-Option"));
  setDesignClientSize(8790, 3330);
  setBorderStyle(forms::bsFixedDialog);
  setFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  SSTab1.create(*this, 0, 0, 8790, 2850,
                {QStringLiteral("ピクチャー"), QStringLiteral("オーディオ＆テキスト"),
                 QStringLiteral("ファイル表示"), QStringLiteral("全体表示＆ﾐﾆﾏﾑｳｨﾝﾄﾞｳ")});
  createPictureTab();
  createAudioTextTab();
  createFileTab();
  createFullScreenTab();
  // The row has gaps of 60: 3780 + 1395 + 60 gives 5235, then 6630 + 60 gives 6690, and the last
  // button ends at 8730, 60 short of the client width.
  Command4.create(*this, 3780, 2910, 1395, 375, QStringLiteral("OK"));
  Command5.create(*this, 5235, 2910, 1395, 375, QStringLiteral("キャンセル"));
  Command3.create(*this, 6690, 2910, 2040, 375, QStringLiteral("すべて標準にする"));
  // Enter presses OK and Esc presses Cancel.
  Command4.setDefault(true);
  Command5.setCancel(true);
  SSTab1.setTab(1);
  wireEvents();
}

void OptionForm::createPictureTab() {
  forms::Container& tab = SSTab1.page(0);
  Label3.create(tab, 120, 90, 2700, 255, QStringLiteral("画像ファイルのバックグラウンド"));
  Picture1.create(tab, 2850, 60, 390, 270);
  // The rows hold references, so the loop creates the form's own members and not copies. The tops
  // come out as 450, 990 and 1530.
  struct {
    forms::Label& label;
    forms::Slider& slider;
    const char* name;
  } rows[] = {{Label4, R, "R"}, {Label5, G, "G"}, {Label6, B, "B"}};
  double top = 450;
  for (auto& row : rows) {
    row.label.create(tab, 120, top + 90, 240, 255, QString::fromLatin1(row.name));
    // The range 0 to 255 is that of one colour component, so a slider's value goes into RGB()
    // without scaling.
    row.slider.create(tab, 360, top, 2880, 450, 0, 255);
    top += 540;
  }
  Frame7.create(tab, 3300, 30, 4080, 2370,
                QStringLiteral("SusiePluginの有る場所（次回起動時から有効）"));
  // Positions in here count from the frame's corner, not the tab's.
  Drive1.create(Frame7, 120, 270, 3840, 315);
  Dir1.create(Frame7, 120, 630, 3840, 1320);
  Label8.create(Frame7, 120, 2010, 3840, 300);
  Label7.create(tab, 7440, 90, 1290, 2310);
  Label7.setWordWrap(true);
  // This list has no size because it serves only as a directory reader: Dir1_Change points it at
  // the chosen folder and counts the names that match the pattern.
  File1.create(tab, 0, 0, 0, 0, false);
  File1.setPattern(QStringLiteral("*.spi"));
}

void OptionForm::createAudioTextTab() {
  forms::Container& tab = SSTab1.page(1);
  Check11.create(tab, 120, 120, 6000, kCheckHeight,
                 QStringLiteral("ファイルを選択すると同時に再生する"));
  Check12.create(tab, 120, 480, 6000, kCheckHeight,
                 QStringLiteral("ファイルを選択すると同時にリピートをオンにする"));
  Check13.create(tab, 120, 840, 6000, kCheckHeight, QStringLiteral("リピート時確認をとる"));
  // Check1 and Check2 are children of this frame, so moving it moves both.
  Frame3.create(tab, 120, 1230, 6000, 1110, QStringLiteral("テキスト設定(&T)"));
  Check1.create(Frame3, 180, 300, 5600, kCheckHeight,
                QStringLiteral("INI,BATファイルのコピー禁止"));
  Check2.create(Frame3, 180, 660, 5600, kCheckHeight, QStringLiteral("テキストを編集可能にする"));
}

void OptionForm::createFileTab() {
  forms::Container& tab = SSTab1.page(2);
  Frame4.create(tab, 120, 60, 3660, 2310, QStringLiteral("ファイルリスト(&F)"));
  Check3.create(Frame4, 180, 300, 3360, kCheckHeight, QStringLiteral("アーカイブファイルの表示"));
  Check4.create(Frame4, 180, 660, 3360, kCheckHeight, QStringLiteral("隠しファイルの表示"));
  Check5.create(Frame4, 180, 1020, 3360, kCheckHeight, QStringLiteral("システムファイルの表示"));
  Command1.create(Frame4, 180, 1560, 1620, 375, QStringLiteral("すべて表示"));
  Command2.create(Frame4, 1860, 1560, 1620, 375, QStringLiteral("標準に戻す"));
  // The three boxes below go to the shared settings on OK, while those of the left frame go to the
  // main window's menu checks and file list.
  Frame5.create(tab, 3900, 60, 4800, 2310, QStringLiteral("ディレクトリノード"));
  Check14.create(Frame5, 180, 300, 4500, kCheckHeight, QStringLiteral("隠しフォルダを表示する"));
  Check7.create(Frame5, 180, 660, 4500, kCheckHeight,
                QStringLiteral("ノード展開時そのノードのパスを設定する"));
  Check8.create(Frame5, 180, 1020, 4500, kCheckHeight,
                QStringLiteral("ノード折りたたみ時そのノードのパスを設定する"));
}

void OptionForm::createFullScreenTab() {
  forms::Container& tab = SSTab1.page(3);
  Frame1.create(tab, 60, 30, 5310, 2370,
                QStringLiteral("全画面設定（全画面ミニマムウィンドウ共通）"));
  // The three options share this frame and so form one group, apart from the Option4 pair in
  // Frame6.
  Frame2.create(Frame1, 120, 270, 2550, 1290, QStringLiteral("画像変形(&G)"));
  Option1.create(Frame2, 120, 270, 2400, kCheckHeight, QStringLiteral("変形しない(&N)"));
  Option2.create(Frame2, 120, 600, 2400, kCheckHeight, QStringLiteral("全体表示(&L)"));
  Option3.create(Frame2, 120, 930, 2400, kCheckHeight,
                 QStringLiteral("比率を変えずに全体表示(&A)"));
  Label1.create(Frame1, 2760, 300, 1620, 420, QStringLiteral("スライドショー間隔(秒)(&T)"));
  Label1.setWordWrap(true);
  // The box takes typed text as well as the listed items, so OK has to check what it holds.
  Combo1.create(Frame1, 4410, 270, 840, 315, forms::vbComboDropdown);
  // These are seconds; OK turns them into milliseconds, so "0.5" becomes 500.
  for (const char* item : {"0.5", "1", "2", "3", "4", "5", "10", "20", "30"})
    Combo1.AddItem(QString::fromLatin1(item));
  Label2.create(Frame1, 2760, 780, 1620, 720,
                QStringLiteral("テキスト全画面表示時の標準文字サイズ(&S)"));
  Label2.setWordWrap(true);
  // The sizes are not added here: Form_Load fills this list with 4 to 120.
  Combo2.create(Frame1, 4410, 780, 840, 315, forms::vbComboDropdown);
  // A label cannot take the focus itself, so its access key goes to the box tied to it. Both boxes
  // must exist by now.
  Label1.setBuddy(Combo1);
  Label2.setBuddy(Combo2);
  Check6.create(Frame1, 120, 1740, 5100, 420,
                QStringLiteral("全画面時リスト、ランダム化（全画面時にも設定可能）"));
  Frame6.create(tab, 5430, 30, 3270, 2370, QStringLiteral("ミニマムウィンドウ特別設定"));
  Check9.create(Frame6, 120, 270, 3150, 510, QStringLiteral("ﾐﾆﾏﾑｳｨﾝﾄﾞｳを表示時ﾒｲﾝｳｨﾝﾄﾞｳを隠す"));
  Check10.create(Frame6, 120, 810, 3150, 510, QStringLiteral("ｳｨﾝﾄﾞｳｻｲｽﾞ変更時画像の比率を考える"));
  // The index is the stored value: OK saves 0 for the first button and 1 otherwise, and loading
  // selects the button by that number. Renumbering them would change the meaning of saved
  // settings.
  Option4.Load(0).create(Frame6, 360, 1380, 2640, kCheckHeight, QStringLiteral("縦に合わせる"));
  Option4.Load(1).create(Frame6, 360, 1740, 2640, kCheckHeight, QStringLiteral("横に合わせる"));
}

// The handlers capture this form, which owns the controls that hold them.
void OptionForm::wireEvents() {
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Check10.Click = [this] { Check10_Click(); };
  // One handler serves all three sliders, since it rebuilds the swatch from all three values
  // whichever one moved.
  R.Change = [this] { R_Change(); };
  G.Change = [this] { R_Change(); };
  B.Change = [this] { R_Change(); };
  Drive1.Change = [this] { Drive1_Change(); };
  Dir1.Change = [this] { Dir1_Change(); };
}

}  // namespace quor
