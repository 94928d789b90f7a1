// The commands that open the tool windows and the mini web browser, open the help through
// the desktop, and start the file manager; and the info label's tooltip.
#include "dialogs/form5.h"
#include "dialogs/hideform.h"
#include "mainwin/form1.h"
#include "platform/os/appfolder.h"
#include "platform/os/launch.h"
#include "platform/os/shell.h"
#include "viewers/minweb.h"

namespace quor {

void Form1::wireToolCommands() {
  Fmoju.Click = [this] { Fmoju_Click(); };
  Kaku.Click = [this] { Kaku_Click(); };
  MiniWebGo.Click = [this] { MiniWebGo_Click(); };
  minwebs.Click = [this] { minwebs_Click(); };
  Expl.Click = [this] { Expl_Click(); };
  ExpNow.Click = [this] { ExpNow_Click(); };
  HLP.Click = [this] { HLP_Click(); };
  HLPImv.Click = [this] { HLPImv_Click(); };
  Info.Change = [this] { Info_Change(); };
}

// An open window comes up again as it is; a closed one is made anew from its design.
void Form1::Fmoju_Click() {
  searchTool.open<HideForm>([this] { return std::make_unique<HideForm>(*this); }).Show();
}

void Form1::Kaku_Click() {
  extensionTool.open<Form5>([this] { return std::make_unique<Form5>(*this); }).Show();
}

void Form1::MiniWebGo_Click() {
  miniWeb.open<MinWeb>([] { return std::make_unique<MinWeb>(); }).Show();
}

void Form1::minwebs_Click() { MiniWebGo_Click(); }

namespace {

// The message names what could not be started and why, also when the desktop's opener
// started but found no file manager.
void tellFileManagerFailed(const QString& whyNot) {
  forms::MsgBox(QStringLiteral("ファイルマネージャーを起動できませんでした\r\n") + whyNot);
}

void startFileManagerOn(const QString& folder) {
  QString whyNot;
  if (!os::startFileManager(folder, &whyNot, tellFileManagerFailed)) tellFileManagerFailed(whyNot);
}

// Opens one of the program's shipped files with the desktop's default action; the answer
// is not looked at (a missing file shows nothing).
void openProgramFile(const QString& name) {
  os::ShellExecute(QString(), os::assetPath(name), QString(), QStringLiteral("c:\\"),
                   os::swShowNormal);
}

}  // namespace

void Form1::Expl_Click() { startFileManagerOn(QString()); }

void Form1::ExpNow_Click() { startFileManagerOn(Dir1.Path()); }

void Form1::HLP_Click() { openProgramFile(QStringLiteral("Tesmirade.url")); }

// The help ships as HTML with the program: the desktop has a viewer for it.
void Form1::HLPImv_Click() { openProgramFile(QStringLiteral("kelvdoc.html")); }

void Form1::Info_Change() { Info.setToolTipText(Info.Caption()); }

}  // namespace quor
