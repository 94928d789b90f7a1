#pragma once
// The main window: its design (controls and menus) and its handlers, one file per concern.
#include <memory>

#include "core/builtinfilters.h"
#include "core/mainform.h"
#include "mainwin/settingsfile.h"
#include "platform/forms/modeless.h"
#include "platform/forms/trayicon.h"

namespace quor {

class OPForm;

class Form1 : public MainForm {
 public:
  explicit Form1(Shared& shared);
  ~Form1() override;

  // Start-up (startup.cpp).
  void Form_Load() override;
  void OPt();
  void Timer1_Timer();
  void Form_Resize() override;
  std::unique_ptr<OPForm> opForm;  // the splash window while start-up runs
  void showSplash();
  void closeSplash();

  // Start-up restore (restore.cpp).
  void OpenF();

  // Path box, path input and open (pathbox.cpp).
  void Combo2_Click();
  void Combo2_KeyDown(int& keyCode, int shift);
  void directdir_Click();
  void PathIn();
  void Openfile_Click();

  // Special folder jumps (folderjumps.cpp).
  void ToDesk_Click();
  void ToMyDoc_Click();
  void ToWin_Click();

  // Shut-down (shutdown.cpp).
  void Form_QueryUnload(int& cancel, int mode) override;
  void Form_Unload(int& cancel) override;
  void exi_Click();
  void exit_Click();
  void Dexit_Click();
  // What the settings file holds at this moment (settingsstate.cpp).
  SettingsRecord currentSettings() const;

  // Task tray (tray.cpp).
  void taskTin_Click();
  void nICO_MouseMove(int button, int shift, double x, double y);
  void Re_Click();
  forms::NotifyIconData TrayIconData;

  // Folder tree (tree.cpp).
  void DriveCheck(const QString& mode);
  static QString DriveKey(const QString& entry);
  static QString DriveText(const QString& entry);
  static int DriveImageNum(int driveType);
  void Plus(const QString& path);
  bool Plus2(const QString& path);
  static QString PlusEn(const QString& path);
  static QString DirName(const QString& path);
  static QString PathTail(const QString& path);
  void TV_Expand(forms::Node& node);
  void TV_Collapse(forms::Node& node);
  void TV_NodeClick(forms::Node& node);
  void ReViewS_Click();

  // Layout (layout.cpp).
  void Bar_MouseDown(int button, int shift, double x, double y);
  void Bar_MouseMove(int button, int shift, double x, double y);
  void Bar_MouseUp(int button, int shift, double x, double y);
  void RT_Change();
  void TS_Change();
  void YS_Change();
  void OutF_Click();
  int NormalLeft = 0, NormalTop = 0, NormalWidth = 0, NormalHeight = 0;
  int BarDragY = 0;
  // The highest the splitter bar may sit: above it the lists have no room.
  static constexpr double kBarMinTop = 1500;

  // Encryption (encryption.cpp).
  void PasAng_Click();
  void PassHuku_Click();
  BinAngsDL& cipher();

  // Plug-ins (plugins.cpp).
  void SPlug_Click();

  // Favourites (favourites.cpp).
  void AddO_Click();
  void CallO_Click();

  // Filter dialogs (filterdialogs.cpp).
  void FiltSet_Click();
  void FiltEdi_Click();

  // Options dialog (options.cpp).
  void OptionS_Click();

  // About box (about.cpp).
  void ver_Click();
  void VrIOnfo_Click();

  // Filters (filters.cpp).
  enum class Pane { Unchanged, Picture, Text, Browser, Media };
  void Combo1_Click();
  void SetF();
  void rebuildUserFilterItems();
  QString filterPatterns(int index) const;
  Pane paneOf(int index) const;
  static Pane paneOf(PreviewKind kind);
  void showPane(Pane pane);

  // File and folder commands (filecmds.cpp, foldercmds.cpp, filelists.cpp).
  void CopyF();
  void DelF();
  void makedir_Click();
  void XCopy_Click();
  void MoveFolder_Click();
  void DirFL_Click();
  void NowFlistToFL_Click();
  void OPPR_Click();
  void RT_MouseUp(int button, int shift, double x, double y);
  void rtfsa_Click();

  // Information boxes and printing (infoboxes.cpp, printing.cpp).
  void Finfomaintion_Click();
  void FoInfo_Click();
  void DriveInfo_Click();
  static QString StrDrive(int driveType);
  void pri_Click();
  void PrintF();

  // Media panel (media.cpp).
  void Command4_Click();
  void Command5_Click();
  void Command8_Click();
  void MMC_Done(int notifyCode);

  // Dropped files (drops.cpp).
  void Form_OLEDragDrop(const forms::DropData& data, int& effect, int button, int shift, double x,
                        double y);
  void MP_OLEDragDrop(const forms::DropData& data, int& effect, int button, int shift, double x,
                      double y);
  void STB_OLEDragDrop(const forms::DropData& data, int& effect, int button, int shift, double x,
                       double y);
  void RT_OLEDragDrop(const forms::DropData& data, int& effect, int button, int shift, double x,
                      double y);
  void ComB(const QString& path);

  // Tool windows, help and launch commands (toolcmds.cpp).
  void Fmoju_Click();
  void Kaku_Click();
  void MiniWebGo_Click();
  void minwebs_Click();
  void Expl_Click();
  void ExpNow_Click();
  void HLP_Click();
  void HLPImv_Click();
  void Info_Change();
  forms::ModelessSlot searchTool, extensionTool, miniWeb;

  // File list (filelist.cpp).
  void File1_Click();
  void File1_GotFocus();
  void File1_KeyDown(int& keyCode, int shift);
  QString composeSelFile() const;
  void setStatusFileForm();
  void setStatusObjectForm();

  // Full-screen viewer and minimum window (viewercmds.cpp).
  void ZenBit_Click();
  void Form_Activate() override;
  void minwindow_Click();
  void minws_Click();
  void wireViewerCommands();
  forms::ModelessSlot AllWindowSlot, MiniWindowSlot;

 private:
  // Start-up steps.
  void progressLine(const QString& text);
  void setStartDefaults();
  void setStartTooltips();
  void showRestoredLook();
  // Restore steps: the folder and file index to show, which the command line may replace.
  struct RestoreTarget {
    QString folder;
    double fileIndex = -1;  // the saved index as written, or the command line file's
  };
  QString openSavedFolder(QString folder);
  void applySavedWindow(const SettingsRecord& saved);
  void applySavedSettings(const SettingsRecord& saved);
  void placeRestoredWindow();
  void applyCommandLine(RestoreTarget& target);
  void selectRestoredFile(double fileIndex);
  // Path box steps.
  void openPathBoxText(const QString& text);
  void openPathBoxFile(const QString& path);
  void reportPathFailure(const QString& path, int number, const QString& caption);
  void showOpenedFile(const QString& path, const QString& title);
  // Shut-down and tray steps.
  void runExitSteps();
  void fillTrayIconRecord();
  void leaveTray();

  // Wiring of the file commands, information boxes, media panel and drops.
  void wireFileCommands();
  void wireMediaPanel();
  void wireDrops();
  // The media panel's file opened again and stopped, its buttons ready.
  void reopenStopped();
  void openDroppedFiles(const forms::DropData& data);
  void locateDroppedFile(const QString& path);
  void loadDroppedText(const QString& path, int type);
  void writeFileList(const forms::FileListBox& (Form1::*listed)());
  const forms::FileListBox& allFilesOfFolder();
  const forms::FileListBox& shownFiles();
  void showFolderInfo(const QString& folder);

  void createControls();
  void createMediaPanel();
  void createHiddenControls();
  void createMenus();
  void createFileMenu();
  void createFolderMenu();
  void createViewMenu();
  void createHelpMenu();
  void createSettingsMenu();
  void createPopupMenus();
  void loadImages();
  void wireEvents();
  void wireToolCommands();
  bool hasSubfolders(const QString& path) const;
};

}  // namespace quor
