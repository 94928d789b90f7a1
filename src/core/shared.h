#pragma once
// The program's shared variables: one object per application context, reached by every
// window. Settings kept as the main window's menu check marks live with the menus.
#include <QString>
#include <memory>

#include "core/binangsdl.h"
#include "core/favpath.h"
#include "core/plugintable.h"
#include "core/userfilter.h"

namespace quor {

struct Shared {
  QString SelFile;
  bool ViewReady = false;
  QString AppTitle = QStringLiteral("Quor");
  bool TaskStart = false;
  bool FirstShown = false;
  bool NoFileClick = false;
  bool DirBusy = false;
  int LayoutMode = 1;

  FavPathSlots FavPath = makeFavPath();
  int FavCount = 0;
  // 1000 rows, held on the heap (the table is large) and reached by its name.
  std::unique_ptr<quor::FilterTable> filterStorage = std::make_unique<quor::FilterTable>();
  quor::FilterTable& FilterTable = *filterStorage;

  // Files of the program that exist but could not be read at start: the exit leaves them.
  bool KeepSettingsFile = false;
  bool KeepFilterFile = false;

  PluginTable plugins;  // SpiHandle and SpiPath
  QString SpiExt;
  // The one cipher object: created at start-up, released when the main window unloads.
  std::unique_ptr<BinAngsDL> AngsDL;
  QString SpiFolder;

  int SlideShowTimer = 500;
  double StrSize = 10.5;
  int BackcolorR = 255;
  int BackcolorG = 255;
  int BackcolorB = 255;
  bool Rnd = false;
  bool NodeExpand = false;
  bool NodeClose = false;
  int HideDirectory = 0;
  bool MinWindow_on_MainWindow = false;
  bool MinWindowSize = false;
  int MinWindowSizeType = 0;
};

}  // namespace quor
