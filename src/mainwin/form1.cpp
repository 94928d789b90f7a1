// The main window: construction (controls, menus, images, event wiring).
#include "mainwin/form1.h"

#include <QDir>
#include <QFileInfo>

#include "mainwin/opform.h"
#include "platform/lang/error.h"
#include "platform/os/appfolder.h"
#include "platform/os/curdir.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"

namespace quor {

// Images are loaded first, so the tree's image list is already filled when createControls hands it
// over. Events are wired before the lists get their folder, so whatever those last steps raise
// meets a form whose controls and menus exist.
Form1::Form1(Shared& shared) : MainForm(shared) {
  // A program folder outside every drive gets its drive now, so the drive list holds it.
  os::AppPath();
  loadImages();
  createMenus();
  createControls();
  wireEvents();
  // The folder lists start in the process's current folder, as they do on the platform.
  const QString folder = os::processCurrentFolder();
  // Each list has a guard of its own: a folder that one control cannot take must not keep the
  // others from being set.
  lang::skipOnFailure([&] { Dir1.setPath(folder); });
  lang::skipOnFailure([&] { File1.setPath(folder); });
  // The drive is the first two characters of the path: "C:\Work" gives "C:".
  lang::skipOnFailure([&] { Drive1.setDrive(folder.left(2)); });
}

// Defined here because opForm is a unique_ptr to OPForm, which the header only declares;
// destroying it needs the full type from mainwin/opform.h.
Form1::~Form1() = default;

// The lambdas hold a bare pointer to this form, so it must stay alive and at one address while its
// controls can raise events.
void Form1::wireEvents() {
  TV.Expand = [this](forms::Node& n) { TV_Expand(n); };
  TV.Collapse = [this](forms::Node& n) { TV_Collapse(n); };
  TV.NodeClick = [this](forms::Node& n) { TV_NodeClick(n); };
  File1.Click = [this] { File1_Click(); };
  File1.GotFocus = [this] { File1_GotFocus(); };
  // The key goes through by reference, so a change the handler makes to it reaches the control.
  File1.KeyDown = [this](int& key, int shift) { File1_KeyDown(key, shift); };
  Combo1.Click = [this] { Combo1_Click(); };
  ReViewS.Click = [this] { ReViewS_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Bar.MouseDown = [this](int b, int s, double x, double y) { Bar_MouseDown(b, s, x, y); };
  Bar.MouseMove = [this](int b, int s, double x, double y) { Bar_MouseMove(b, s, x, y); };
  Bar.MouseUp = [this](int b, int s, double x, double y) { Bar_MouseUp(b, s, x, y); };
  RT.Change = [this] { RT_Change(); };
  TS.Change = [this] { TS_Change(); };
  YS.Change = [this] { YS_Change(); };
  OutF.Click = [this] { OutF_Click(); };
  SPlug.Click = [this] { SPlug_Click(); };
  PasAng.Click = [this] { PasAng_Click(); };
  PassHuku.Click = [this] { PassHuku_Click(); };
  Combo2.Click = [this] { Combo2_Click(); };
  Combo2.KeyDown = [this](int& key, int shift) { Combo2_KeyDown(key, shift); };
  directdir.Click = [this] { directdir_Click(); };
  Openfile.Click = [this] { Openfile_Click(); };
  ToDesk.Click = [this] { ToDesk_Click(); };
  ToMyDoc.Click = [this] { ToMyDoc_Click(); };
  ToWin.Click = [this] { ToWin_Click(); };
  exi.Click = [this] { exi_Click(); };
  exit.Click = [this] { exit_Click(); };
  Dexit.Click = [this] { Dexit_Click(); };
  taskTin.Click = [this] { taskTin_Click(); };
  nICO.MouseMove = [this](int b, int s, double x, double y) { nICO_MouseMove(b, s, x, y); };
  Re.Click = [this] { Re_Click(); };
  AddO.Click = [this] { AddO_Click(); };
  CallO.Click = [this] { CallO_Click(); };
  FiltSet.Click = [this] { FiltSet_Click(); };
  FiltEdi.Click = [this] { FiltEdi_Click(); };
  OptionS.Click = [this] { OptionS_Click(); };
  ver.Click = [this] { ver_Click(); };
  VrIOnfo.Click = [this] { VrIOnfo_Click(); };
  // Further handlers are connected in these five functions, so one absent from the assignments
  // above is not necessarily unwired.
  wireViewerCommands();
  wireFileCommands();
  wireMediaPanel();
  wireDrops();
  wireToolCommands();
}

}  // namespace quor

#include <QIcon>

#include "platform/os/appfolder.h"
#include "platform/os/curdir.h"

namespace quor {

// The tree images go in by number, tree1.png to tree7.png, so renumbering a file changes its place
// in the list.
void Form1::loadImages() {
  const QString images = os::assetPath(QStringLiteral("images/"));
  for (int i = 1; i <= 7; ++i) ImageList2.add(QIcon(images + QStringLiteral("tree%1.png").arg(i)));
  const QIcon icon(images + QStringLiteral("quor.png"));
  setIcon(icon);
  ImageList1.add(icon);
}

}  // namespace quor
