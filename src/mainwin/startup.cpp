// Start-up: the load handler's steps and the one-shot timer that finishes them.
#include "core/navigation.h"
#include "core/preview.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"

namespace quor {

void Form1::Form_Load() {
  Combo2.setLeft(0);
  Bar.setHeight(100);
  Bar.setLeft(0);
  Bar.setWidth(Width());

  shared.BackcolorG = shared.BackcolorR = shared.BackcolorB = 255;
  shared.AppTitle = QStringLiteral("Quor");
  forms::setApplicationTitle(shared.AppTitle);
  shared.SlideShowTimer = 500;
  shared.ViewReady = false;
  shared.StrSize = 10.5;

  DriveCheck(QStringLiteral("ALL"));
  HideMenu.setVisible(false);
  Dir1.setToolTipText(QStringLiteral("フォルダを選択します。"));
  Combo1.setToolTipText(QStringLiteral("ファイルフィルターです。ファイルの種類を選択します。"));
  Drive1.setToolTipText(QStringLiteral("ドライブを選択します。"));
  File1.setToolTipText(QStringLiteral("ファイルを選択します"));
  Bytes.setToolTipText(QStringLiteral("ファイルサイズです。"));
  Bar.setToolTipText(
      QStringLiteral("こののバーでディレクトリコントロールと表示領域の割合を変更できます"));

  shared.FavCount = 0;
  lang::skipOnFailure(
      [&] { File1.setPattern(QStringLiteral("*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.wmf")); });
  Combo1.setLeft(Drive1.Width());
  Dir1.setHeight(1005);

  STB.setSimpleText(QStringLiteral("not file find   ") + File1.Path() + QStringLiteral("内") +
                    QString::number(File1.ListCount()) + QStringLiteral("のオブジェクト"));
  MP.Move(0, 0, 0, 0);
  RT.Move(0, BP.Top(), Width(), Height() - 560);
  MMC.setTop(-800);

  const QColor back(shared.BackcolorR, shared.BackcolorG, shared.BackcolorB);
  MP.setBackColor(back);
  BP.setBackColor(back);
  setCaption(shared.AppTitle + QStringLiteral(" - ") + Dir1.Path());
  Info.setCaption(QStringLiteral("探査対象") + Combo1.Text() + QStringLiteral(" _ ") +
                  STB.SimpleText());

  RT.Move(0, File1.Height(), Width() - 100, Height() - File1.Height() - STB.Height() - 700);
  shared.ViewReady = true;
  if (!shared.FirstShown) MP.setPicture(gdi::Picture());
  Timer1.setEnabled(true);
  Combo2.setVisible(true);
  Combo2.ZOrder(0);
  Combo2.Refresh();
  Combo2.ZOrder(0);
}

void Form1::Timer1_Timer() {
  if (shared.FirstShown) {
    shared.FirstShown = false;
    return;
  }
  Combo2.ZOrder(0);
  Combo2.Refresh();
  Timer1.setEnabled(false);
  DirChange(*this, Dir1.Path());
}

}  // namespace quor
