// The commands that open the viewer windows: full screen, the minimum window, and the
// activation that closes the full-screen viewer.
#include "mainwin/form1.h"
#include "platform/forms/prompter.h"
#include "viewers/allwindow.h"
#include "viewers/miniwindow.h"

namespace quor {

namespace {

// The last three characters decide, compared exactly: a name ending in "Rtf" is plain text.
bool namesRichText(const QString& file) {
  const QString tail = file.right(3);
  return tail == QStringLiteral("rtf") || tail == QStringLiteral("RTF");
}

void showPictureFullScreen(Form1& f, AllWindow& v) {
  v.Load();
  v.setBackColor(f.MP.BackColor());
  // Picture mode; a text that failed to load may have left the viewer in text mode.
  v.RT.setVisible(false);
  v.Picture1.setVisible(true);
  if (f.MP.Picture().Handle() == 0) {
    forms::MsgBox(QStringLiteral("ピクチャがありません"), forms::vbOKOnly, f.shared.AppTitle);
    return;  // the viewer stays loaded and hidden
  }
  v.Show(forms::vbModeless);
  v.Picture1.Move(0, 0, f.MP.Width(), f.MP.Height());
  v.Picture1.setPicture(f.MP.Picture());
  if (f.SetAutoPD.Checked())
    v.fitStretch();
  else if (f.ZenHi.Checked())
    v.fitKeepRatio(f.MP.Width(), f.MP.Height());
  else
    v.fitNaturalSize();
  v.readAheadNeighbours();
}

void showTextFullScreen(Form1& f, AllWindow& v) {
  v.Load();
  v.Picture1.setVisible(false);
  v.RT.setVisible(true);
  v.RT.setFontSize(f.shared.StrSize);
  v.RT.setSelFontSize(f.shared.StrSize);  // what the box loads takes this size
  f.RT.setSelFontSize(f.shared.StrSize);
  v.RT.setWidth(v.Width());
  v.RT.setHeight(v.Height());
  v.RT.LoadFile(f.shared.SelFile, namesRichText(f.shared.SelFile) ? forms::rtfRTF : forms::rtfText);
  v.Show(forms::vbModeless);
}

}  // namespace

void Form1::wireViewerCommands() {
  ZenBit.Click = [this] { ZenBit_Click(); };
  minwindow.Click = [this] { minwindow_Click(); };
  minws.Click = [this] { minws_Click(); };
}

void Form1::ZenBit_Click() {
  auto viewer = [this]() -> AllWindow& {
    return AllWindowSlot.open<AllWindow>(
        [this] { return std::make_unique<AllWindow>(*this, shared); });
  };
  try {
    if (BP.Visible())
      showPictureFullScreen(*this, viewer());
    else if (RT.Visible())
      showTextFullScreen(*this, viewer());
    else
      forms::MsgBox(QStringLiteral("全画面表示に対応していません"), forms::vbOKOnly,
                    shared.AppTitle);
  } catch (const std::exception&) {
    // The viewer stays as far as the command got; its close key and menu still work.
    forms::MsgBox(QStringLiteral("予期せぬｴﾗｰが発生しました。"), forms::vbOKOnly, shared.AppTitle);
  }
}

void Form1::Form_Activate() {
  AllWindow* v = AllWindowSlot.get<AllWindow>();
  if (v && v->Visible()) v->Unload();
}

void Form1::minwindow_Click() {
  MiniWindow& w = MiniWindowSlot.open<MiniWindow>(
      [this] { return std::make_unique<MiniWindow>(*this, shared); });
  w.Load();
  w.Show(forms::vbModeless);
  if (shared.MinWindow_on_MainWindow) Hide();
}

void Form1::minws_Click() { minwindow_Click(); }

}  // namespace quor
