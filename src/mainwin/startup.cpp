// Start-up: the load handler's steps, the splash window's progress line and the one-shot
// timer that finishes them.
#include <QWidget>

#include "core/navigation.h"
#include "core/plugins.h"
#include "core/preview.h"
#include "mainwin/form1.h"
#include "mainwin/opform.h"
#include "mainwin/persistence.h"
#include "platform/forms/color.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/lang/numeric.h"
#include "platform/os/appfolder.h"
#include "platform/os/commandline.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"

namespace quor {

namespace {

// Ties go to the even number: 2.5 gives 2, 3.5 gives 4.
int64_t wholeTwips(double v) { return lang::roundHalfEven(v); }

}  // namespace

// Clears the splash and moves the print position near its bottom edge. A tray start has no splash,
// so this then does nothing.
void Form1::OPt() {
  if (!opForm) return;
  opForm->Cls();
  opForm->setCurrentX(10);
  opForm->setCurrentY(opForm->Height() * 0.95);
}

// OPt wipes the previous text first, so each call replaces the line instead of adding one.
void Form1::progressLine(const QString& text) {
  OPt();
  if (opForm) opForm->Print(text);
}

void Form1::showSplash() {
  opForm = std::make_unique<OPForm>();
  opForm->Load();
  opForm->loadPicture(os::assetPath(QStringLiteral("pd1/ti.tex")));
  const int64_t left = wholeTwips(forms::Screen::Width()) / 2 - wholeTwips(opForm->Width()) / 2;
  const int64_t top = wholeTwips(forms::Screen::Height()) / 2 - wholeTwips(opForm->Height()) / 2;
  opForm->setLeft(static_cast<double>(left));
  opForm->setTop(static_cast<double>(top));
  opForm->Show();
  lang::DoEvents();
}

void Form1::closeSplash() {
  if (!opForm) return;
  opForm->Unload();
  opForm.reset();
}

void Form1::setStartTooltips() {
  Dir1.setToolTipText(QStringLiteral("フォルダを選択します。"));
  Combo1.setToolTipText(QStringLiteral("ファイルフィルターです。ファイルの種類を選択します。"));
  Drive1.setToolTipText(QStringLiteral("ドライブを選択します。"));
  File1.setToolTipText(QStringLiteral("ファイルを選択します"));
  Bytes.setToolTipText(QStringLiteral("ファイルサイズです。"));
  Bar.setToolTipText(
      QStringLiteral("こののバーでディレクトリコントロールと表示領域の割合を変更できます"));
}

// Must run before saved settings are applied: applySavedSettings leaves a setting without a saved
// value alone, so the value given here stays.
void Form1::setStartDefaults() {
  shared.BackcolorG = shared.BackcolorR = shared.BackcolorB = 255;
  shared.AppTitle = QStringLiteral("Quor");
  forms::setApplicationTitle(shared.AppTitle);
  cipher().setTitleName(shared.AppTitle);  // the one cipher object, created when missing
  shared.SlideShowTimer = 500;
  shared.ViewReady = false;
  shared.StrSize = 10.5;
}

void Form1::Form_Load() {
  shared.TaskStart = readTrayValue() || os::Command() == u"/T";
  if (!shared.TaskStart) showSplash();
  shared.SpiFolder =
      os::GetSetting(QStringLiteral("Quor"), QStringLiteral("SusiePlugin"), QStringLiteral("Path"));
  if (shared.SpiFolder.isEmpty()) {
    os::provideShippedPlugins();
    shared.SpiFolder = os::joinPath(os::AppPath(), QStringLiteral("susie"));
  }
  Combo2.setLeft(0);
  Bar.setHeight(100);
  Bar.setLeft(0);
  Bar.setWidth(Width());
  setStartDefaults();

  progressLine(QStringLiteral("アイコン、ツールチップの初期化"));
  DriveCheck(QStringLiteral("ALL"));
  HideMenu.setVisible(false);
  fillTrayIconRecord();
  setStartTooltips();

  progressLine(QStringLiteral("ファイルパターン初期化"));
  shared.FavCount = 0;
  lang::skipOnFailure([&] { File1.setPattern(loaderPatterns()); });
  Combo1.setLeft(Drive1.Width());
  Dir1.setHeight(1005);

  progressLine(QStringLiteral("Susieプラグイン読み込み"));
  SusieLoad(shared, [this](const QString& line) { progressLine(line); });

  progressLine(QStringLiteral("ウィンドウサイズ初期化"));
  STB.setSimpleText(QStringLiteral("not file find   ") + File1.Path() + QStringLiteral("内") +
                    QString::number(File1.ListCount()) + QStringLiteral("のオブジェクト"));
  MP.Move(0, 0, 0, 0);
  RT.Move(0, BP.Top(), Width(), Height() - 560);
  MMC.setTop(-800);

  progressLine(QStringLiteral("前回設定読み込み"));
  OpenF();

  progressLine(QStringLiteral("設定復元"));
  showRestoredLook();

  progressLine(QStringLiteral("Quor起動します....."));
  RT.Move(0, File1.Height(), Width() - 100, Height() - File1.Height() - STB.Height() - 700);
  shared.ViewReady = true;
  if (!shared.FirstShown) MP.setPicture(gdi::Picture());
  closeSplash();
  TV.setLabelEdit(forms::tvwManual);
  if (shared.TaskStart)
    taskTin_Click();
  else
    Show();
  Combo2.setVisible(true);
  Combo2.ZOrder(0);
  Combo2.Refresh();
  Combo2.ZOrder(0);
}

void Form1::showRestoredLook() {
  // A hand-edited colour that the colour function refuses leaves the design colours.
  lang::skipOnFailure([&] {
    // The colour is made before either control is touched, so a refusal changes neither.
    const QColor back = forms::RGB(shared.BackcolorR, shared.BackcolorG, shared.BackcolorB);
    MP.setBackColor(back);
    BP.setBackColor(back);
  });
  WriteFolderCaption(*this);
  Info.setCaption(QStringLiteral("探査対象") + Combo1.Text() + QStringLiteral(" _ ") +
                  STB.SimpleText());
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
  // Seen by the end-to-end tests, which give input only once the window has settled.
  if (window()) window()->setProperty("startupRefreshed", true);
}

}  // namespace quor
