#pragma once
// The main window's controls and menus, by their design names. The core services work on
// these; the main window (Form1) creates them and adds its handlers.
#include "core/shared.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/form.h"
#include "platform/forms/fslists.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/mmcontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/prompter.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/screen.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/timer.h"
#include "platform/forms/treeview.h"
#include "platform/forms/webbrowser.h"
#include "platform/gdi/readahead.h"

namespace quor {

class MainForm : public forms::Form {
 public:
  explicit MainForm(Shared& shared) : shared(shared) {}
  Shared& shared;

  // Visible controls.
  forms::ComboBox Combo2, Combo1;
  forms::TreeView TV;
  forms::FileListBox File1;
  forms::Label Bytes, Info;
  forms::PictureBox Bar, BP, MP;
  forms::ScrollBar TS, YS;
  forms::RichTextBox RT;
  forms::StatusBar STB;
  // Shown by the filters and the splitter drag.
  forms::WebBrowser WB1;
  forms::PictureBox MCC, Tmp;
  forms::Label Label1, NoeP, Label2, OPM;
  forms::CommandButton Command4, Command5, Command8;
  forms::CheckBox Check1;
  // Hidden controls that hold state and do work.
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1, Dir2;
  forms::FileListBox File2, File3;
  forms::ListBox List1, List2;
  forms::PictureBox nICO;
  forms::MMControl MMC;
  forms::Toolbar TB;
  forms::Timer Timer1;
  forms::CommonDialog PR, ComD;
  forms::ImageList ImageList1, ImageList2;
  // The preview's pictures, read ahead of the viewers' steps.
  gdi::PictureReadAhead pictures;

  // File menu.
  forms::Menu nmenu, AngF, PasAng, PassHuku, Kaku, ll8, Finfomaintion, FlistMake, DirFL,
      NowFlistToFL, A, OPPR, l, Openfile, ll7, FiltSet, FiltEdi, l2, pri, l3, Cop, del, l4, exi;
  // Folder menu.
  forms::Menu MPath, FoInfo, DriveInfo, l9, directdir, l8, makedir, XCopy, MoveFolder, np, ToWin,
      ToDesk, ToMyDoc, lll5, Fmoju, lll6, ExpNow, Expl, l7, AddO, CallO;
  // View menu.
  forms::Menu MVisu, taskTin, ZenBit, minwindow, MiniWebGo, lll9, Dexit, OutF, lll10, SPlug, lll11,
      ReViewS, OptionS;
  // Help menu.
  forms::Menu Hel, ver, ll3, HLPImv, HLP;
  // The hidden settings menu: its check marks hold ten settings.
  forms::Menu SetD, PsetD, SetAutoPD, ZenHi, SetTD, InBaNotD, EdiOK, SetAD, SetAuD, SetAuRepD,
      SetRepD, MenuVFilelist, MunuASet, Hiddemset, SYSSet;
  // Popup menus.
  forms::Menu rtfmenu, rtfsa, HideMenu, Re, llll, minws, minwebs, lll1, exit, lll2, VrIOnfo;
};

}  // namespace quor
