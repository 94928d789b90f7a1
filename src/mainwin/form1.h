#pragma once
// The main window: its design (controls and menus) and its handlers, one file per concern.
#include "core/mainform.h"

namespace quor {

class Form1 : public MainForm {
 public:
  explicit Form1(Shared& shared);
  ~Form1() override;

  // Start-up and shut-down.
  void Form_Load() override;
  void Timer1_Timer();
  void Form_Resize() override;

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

  // Encryption (encryption.cpp).
  void PasAng_Click();
  void PassHuku_Click();
  BinAngsDL& cipher();

  // Plug-ins (plugins.cpp).
  void SPlug_Click();

  // Filters (filters.cpp).
  enum class Pane { Unchanged, Picture, Text, Browser, Media };
  void Combo1_Click();
  void SetF();
  void rebuildUserFilterItems();
  QString filterPatterns(int index) const;
  Pane paneOf(int index) const;
  void showPane(Pane pane);

  // File list (filelist.cpp).
  void File1_Click();
  void File1_GotFocus();
  void File1_KeyDown(int& keyCode, int shift);
  QString composeSelFile() const;
  void setStatusFileForm();
  void setStatusObjectForm();

 private:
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
  bool hasSubfolders(const QString& path) const;
  void showNodeFolder(forms::Node& node);
};

}  // namespace quor
