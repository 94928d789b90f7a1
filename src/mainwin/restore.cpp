// The start-up restore: the settings, favourites and filters of the previous run, the window
// placement, and the folder and file to show (the command line's, else the saved ones).
#include "core/knowndir.h"
#include "core/navigation.h"
#include "core/preview.h"
#include "core/sizetext.h"
#include "mainwin/filterfile.h"
#include "mainwin/form1.h"
#include "mainwin/persistence.h"
#include "mainwin/settingsfile.h"
#include "mainwin/startnote.h"
#include "platform/forms/color.h"
#include "platform/lang/error.h"
#include "platform/lang/numeric.h"
#include "platform/os/appfolder.h"
#include "platform/os/commandline.h"
#include "platform/os/fileinfo.h"
#include "platform/os/listingcache.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

constexpr double kMinWidth = 5190, kExtraHeight = 2700;

// Applies a value the file holds; a missing one leaves its target alone, and a failing
// assignment is skipped.
template <typename T, typename F>
void apply(const std::optional<T>& value, F&& assign) {
  if (value) lang::skipOnFailure([&] { assign(*value); });
}

// Something of that path exists; entries marked as system files do not count.
bool namesSomething(const QString& path) {
  try {
    return (os::getAttr(path) & os::attrSystem) == 0;
  } catch (const lang::Error&) {
    return false;
  }
}

// The folder a command line names: the folder itself, or a file's folder; empty for none.
QString commandFolder() {
  const QString command = os::Command();
  if (command.isEmpty() || !namesSomething(command)) return {};
  if (os::getAttr(command) & os::attrDirectory) return command;
  return command.left(command.size() - Form1::PathTail(command).size());
}

// The folder the start-up is going to show: the command line's, else the saved one.
QString startFolder() {
  if (QString folder = commandFolder(); !folder.isEmpty()) return folder;
  // Thrown by a file that cannot be read: the start then reads nothing ahead.
  const auto lines = readSettingsLines(settingsFilePath(os::AppPath()));
  if (!lines) return {};
  return parseSettings(*lines).LastPath.value_or(QString());
}

// Reads the folder ahead, and probes the subfolders of the folders above it, which the tree
// opens on its way down to it.
void readAheadFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  const QString path = os::normalizeDrivePath(folder);
  os::readFolderAhead(os::toHostPath(path));
  QStringList above;
  for (QString p = os::parentPath(path); !p.isEmpty(); p = os::parentPath(p)) {
    above.prepend(os::toHostPath(p));
    if (os::parentPath(p) == p) break;
  }
  os::probeSubfoldersAhead(above);
}

}  // namespace

void readAheadCommandFolder() {
  lang::skipOnFailure([] { readAheadFolder(commandFolder()); });
}

void readAheadStartFolder() {
  lang::skipOnFailure([] { readAheadFolder(startFolder()); });
}

void Form1::OpenF() {
  const os::ListingScope oneReading;
  const QString settingsPath = settingsFilePath(os::AppPath());
  std::optional<QStringList> lines;
  // One that cannot be read is restored as if it were empty, so the filters still come back.
  shared.KeepSettingsFile = !readOrKeep(QStringLiteral("設定ファイル"), settingsPath,
                                        [&] { lines = readSettingsLines(settingsPath); });
  if (shared.KeepSettingsFile) lines = QStringList();
  const QString filterPath = filterFilePath(os::AppPath());
  if (!lines) {
    // Without settings the filters are not read either: a filter file left from before is
    // kept at exit rather than replaced by a table that never saw it.
    shared.KeepFilterFile = os::fileExists(filterPath);
    return;
  }
  lang::skipOnFailure([&] { Combo1.setListIndex(0); });
  List1.Clear();
  for (const QString& line : *lines) List1.AddItem(line);
  const SettingsRecord saved = parseSettings(*lines);
  readFavouriteLines(*lines, shared.FavPath, shared.FavCount);

  RestoreTarget target{openSavedFolder(saved.LastPath.value_or(QString())),
                       saved.LastFileList.value_or(-1)};
  applySavedWindow(saved);
  apply(saved.LastFilter, [&](int index) { Combo1.setListIndex(index); });
  applySavedSettings(saved);
  lang::skipOnFailure([&] {
    MP.setBackColor(forms::RGB(shared.BackcolorR, shared.BackcolorG, shared.BackcolorB));
  });
  shared.KeepFilterFile = !readOrKeep(QStringLiteral("フィルターファイル"), filterPath,
                                      [&] { readFilterFile(filterPath, shared.FilterTable); });
  lang::skipOnFailure([&] { rebuildUserFilterItems(); });
  lang::skipOnFailure([&] { Combo1.setListIndex(saved.LastFilter.value_or(0)); });
  // From here on the first step that fails ends the restore.
  try {
    placeRestoredWindow();
    Combo1.setListIndex(saved.LastFilter.value_or(0));
    applyCommandLine(target);
    if (!target.folder.isEmpty()) GoPath(*this, target.folder);
    selectRestoredFile(target.fileIndex);
    setStatusObjectForm();
  } catch (const lang::Error&) {
  }
}

QString Form1::openSavedFolder(QString folder) {
  if (folder.isEmpty() || !os::folderExists(folder)) folder = SpecialDir().Windows().left(3);
  if (!folder.isEmpty())
    lang::skipOnFailure([&] {
      Dir1.setPath(folder);
      File1.setPath(Dir1.Path());
    });
  return folder;
}

void Form1::placeRestoredWindow() {
  const int64_t screenW = lang::roundHalfEven(forms::Screen::Width());
  const int64_t screenH = lang::roundHalfEven(forms::Screen::Height());
  // A size beyond the screen's (a hand-edited file) is cut to it, and the window then lies
  // on the screen on that axis.
  const bool cutW = NormalWidth > screenW, cutH = NormalHeight > screenH;
  Move(cutW ? 0 : NormalLeft, cutH ? 0 : NormalTop,
       static_cast<double>(std::min<int64_t>(NormalWidth, screenW)),
       static_cast<double>(std::min<int64_t>(NormalHeight, screenH)));
  // Laid out now at the restored splitter bar, the window takes the height the file list
  // needs before it is shown: growing it right after the first showing races the window
  // manager's placing of the frame, which can leave the title bar above the screen.
  Form_Resize();
  if (Width() < kMinWidth) setWidth(kMinWidth);
  if (Height() < File1.Height() + kExtraHeight) setHeight(File1.Height() + kExtraHeight);
  const int64_t width = lang::roundHalfEven(Width()), height = lang::roundHalfEven(Height());
  // A window left on a screen that is gone comes back centred on the axis it is off.
  if (Top() > screenH || Top() < -height) setTop(static_cast<double>(screenH / 2 - height / 2));
  if (Left() > screenW || Left() < -width) setLeft(static_cast<double>(screenW / 2 - width / 2));
}

void Form1::applyCommandLine(RestoreTarget& target) {
  const QString command = os::Command();
  if (command.isEmpty() || !namesSomething(command)) return;
  if (os::getAttr(command) & os::attrDirectory) {
    target.folder = command;
    return;
  }
  const QString name = PathTail(command);
  Dir2.setPath(command.left(command.size() - name.size()));
  target.folder = Dir2.Path();
  File1.setPath(target.folder);
  target.fileIndex = -1;
  for (int i = 0; i < File1.ListCount(); ++i) {
    if (File1.List(i) == name) {
      target.fileIndex = i;
      break;
    }
  }
}

void Form1::selectRestoredFile(double fileIndex) {
  // The range is checked on the number as saved; only then is it taken to a whole index, which
  // may then lie past the end (2.6 of 3 files) and so end the restore.
  if (fileIndex >= 0 && fileIndex < File1.ListCount())
    File1.setListIndex(static_cast<int>(lang::roundHalfEven(fileIndex)));
  else if (File1.ListCount() > 0)
    File1.setListIndex(0);
  if (File1.ListIndex() < 0) return;
  shared.ViewReady = true;
  shared.SelFile = composeSelFile();
  if (os::fileExists(shared.SelFile)) Bytes.setCaption(FSize(os::fileLength(shared.SelFile)));
  if (!previewEndedLastStart(shared.SelFile)) {
    const StartPreviewNote note(shared.SelFile);
    ViewFile(*this);
  }
  shared.FirstShown = true;
}

}  // namespace quor
