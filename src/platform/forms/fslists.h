#pragma once
// The drive, folder and file list boxes: they fill themselves from the file system.
#include <QStringList>
#include <functional>

#include "platform/forms/control.h"
#include "platform/os/fileinfo.h"

class QListView;
class QListWidget;
class QComboBox;

namespace forms {

// The drive list: one entry per drive of the drive table ("c:", "d: [LABEL]").
// Height of a list that shows whole rows only, for a requested height (container units).
double wholeRowsHeight(const Control& list, double requested);

class DriveListBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  void Refresh() override;
  QString List(int index) const { return entries_.value(index); }
  int ListCount() const { return static_cast<int>(entries_.size()); }
  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);
  // The current drive's entry. Setting it to a drive ("d:", "d:\x") selects that drive;
  // error 68 when the drive does not exist or is not ready.
  QString Drive() const { return entries_.value(listIndex_); }
  void setDrive(const QString& drive);
  // Raised by every change of the drive, the user's choice included. A drive the user
  // picks is chosen even when it is not ready: the handler, setting a folder list to it,
  // meets the failure and picks another drive.
  std::function<void()> Change;

 private:
  QComboBox* combo() const;
  void onUserPick(int index);
  QStringList entries_;
  int listIndex_ = -1;
};

// The folder list: its Path is a folder; List(0 .. ListCount-1) are the full paths of the
// folder's subfolders, sorted without case, and List(-1), List(-2), ... the folder itself and
// its ancestors up to the root. It shows the ancestors above the subfolders; the user opens
// a row by double-clicking it or pressing Enter on it, which sets Path.
class DirListBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  QString Path() const { return path_; }
  // A bare drive ("d:", or a drive list entry "d: [LABEL]") goes to the drive's current
  // folder. Throws lang::Error (76 path not found, 68 device unavailable, 71 not ready) and
  // keeps the previous path when the folder cannot be set. Raises Change when it changes.
  void setPath(const QString& path);
  QString List(int index) const;
  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  // The selected row as a List index (-1 the folder itself).
  int ListIndex() const { return listIndex_; }
  void Refresh() override;
  // The list keeps whole rows: the height it takes can be less than the one asked for.
  void setHeight(double height) override;
  std::function<void()> Change;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  void fill();
  void showRows();
  void openRow(int row);
  int rowToIndex(int row) const;
  QListWidget* list() const;
  QString path_;
  QStringList ancestors_;  // the root first, the folder itself last
  QStringList subfolders_;
  int listIndex_ = -1;
  bool rowsShown_ = false;
};

// The file list: the files of Path that match Pattern (";"-separated wildcards) and the
// attribute switches, sorted without case. Every assignment of ListIndex from code,
// clearing included, raises Click before it returns.
class FileListBox : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  QString Path() const { return path_; }
  void setPath(const QString& path);
  QString Pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  bool Archive() const { return archive_; }
  bool Hidden() const { return hidden_; }
  bool System() const { return system_; }
  bool ReadOnly() const { return readOnly_; }
  bool Normal() const { return normal_; }
  void setArchive(bool on);
  void setHidden(bool on);
  void setSystem(bool on);
  void setReadOnly(bool on);
  void setNormal(bool on);

  QString List(int index) const { return files_.value(index); }
  int ListCount() const { return static_cast<int>(files_.size()); }
  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);
  QString FileName() const { return files_.value(listIndex_); }
  // Reads the folder again; the selection is cleared without an event.
  void Refresh() override;
  void setHeight(double height) override;
  // True when a file of that name and attributes would be listed.
  bool accepts(const os::DirEntry& entry) const;

  std::function<void()> Click, PathChange, PatternChange;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  // What a filling lists: a folder's reading, the pattern and the attribute switches.
  struct Source {
    std::shared_ptr<const std::vector<os::DirEntry>> listing;
    QString pattern;
    int switches = -1;
  };
  QListView* list() const;
  QStringList namesIn(const Source& source) const;
  int switches() const;
  void fill();
  // Makes a row (-1 none) the list's current and only selected row, raising nothing.
  void showRow(int row);
  void onUserRow(int row);
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  bool archive_ = true, hidden_ = false, system_ = false, readOnly_ = true, normal_ = true;
  QStringList files_;
  Source source_;  // of the last filling
  int listIndex_ = -1;
  bool rowsFromCode_ = false;  // the rows or the current row are being set by the program
};

}  // namespace forms
