#include "platform/forms/fslists.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QStyle>

#include "platform/lang/error.h"
#include "platform/os/curdir.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/os/wildcard.h"

namespace forms {

double wholeRowsHeight(const Control& list, double requested) {
  auto* w = qobject_cast<QListView*>(list.widget());
  if (!w || !list.container() || requested <= 0) return std::max(0.0, requested);
  const double perPixel = list.container()->pixelsPerUnitY();
  const int frame = 2 * w->frameWidth();
  const int row = std::max(1, QFontMetrics(w->font()).lineSpacing() + 2);
  const int asked = static_cast<int>(requested * perPixel);
  const int rows = std::max(0, (asked - frame) / row);
  return (frame + rows * row) / perPixel;
}

// ---- DriveListBox

QComboBox* DriveListBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

void DriveListBox::create(Container& parent, double left, double top, double width, double height,
                          bool visible) {
  auto* c = new QComboBox;
  attach(parent, c, left, top, width, height, visible);
  Refresh();
  // A new list starts on the process's current drive.
  const QChar current = os::processCurrentFolder()[0].toLower();
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i][0] == current) listIndex_ = i;
  combo()->setCurrentIndex(listIndex_);
  QObject::connect(c, &QComboBox::activated, owner(), [this](int index) { onUserPick(index); });
}

void DriveListBox::onUserPick(int index) {
  if (index == listIndex_ || index < 0 || index >= entries_.size()) return;
  // A drive that is not ready is chosen all the same, as the list does: its Change handler
  // finds the drive unreadable and chooses where the lists go instead.
  listIndex_ = index;
  if (Change) Change();
}

void DriveListBox::Refresh() {
  // The choice is remembered by letter and colon only, as "d:", because the label and the position
  // of a drive can differ after the refill.
  const QString current = Drive().left(2);
  entries_.clear();
  for (const os::Drive& d : os::DriveTable::drives()) entries_ << os::driveListEntry(d);
  SignalGuard guard(combo());
  combo()->clear();
  combo()->addItems(entries_);
  listIndex_ = -1;
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].left(2) == current) listIndex_ = i;
  // When the chosen drive is gone the first one takes its place, without a Change event; -1
  // remains only for an empty list.
  if (listIndex_ < 0 && !entries_.isEmpty()) listIndex_ = 0;
  combo()->setCurrentIndex(listIndex_);
}

void DriveListBox::setListIndex(int index) {
  if (index < 0 || index >= entries_.size()) throw lang::Error(lang::errInvalidProperty);
  if (!os::driveReady(entries_[index][0])) throw lang::Error(lang::errDeviceUnavailable);
  // Setting the current drive again is allowed but raises no Change.
  const bool changed = index != listIndex_;
  listIndex_ = index;
  {
    SignalGuard guard(combo());
    combo()->setCurrentIndex(index);
  }
  if (changed && Change) Change();
}

void DriveListBox::setDrive(const QString& drive) {
  if (drive.isEmpty()) throw lang::Error(lang::errDeviceUnavailable);
  // Only the first character counts, in either case: "D", "d:" and a list entry for that drive all
  // choose the same one.
  const QChar letter = drive[0].toLower();
  for (int i = 0; i < entries_.size(); ++i) {
    if (entries_[i][0] == letter) {
      setListIndex(i);
      return;
    }
  }
  throw lang::Error(lang::errDeviceUnavailable);
}

// ---- DirListBox

QListWidget* DirListBox::list() const { return static_cast<QListWidget*>(widget_.data()); }

void DirListBox::create(Container& parent, double left, double top, double width, double height,
                        bool visible) {
  auto* w = new QListWidget;
  w->setUniformItemSizes(true);
  attach(parent, w, left, top, width, height, visible);
  QObject::connect(w, &QListWidget::itemActivated, owner(),
                   [this, w](QListWidgetItem* item) { openRow(w->row(item)); });
  QObject::connect(w, &QListWidget::currentRowChanged, owner(),
                   [this](int row) { listIndex_ = rowToIndex(row); });
}

namespace {
// "d:" or a drive list entry ("d: [LABEL]"): a drive without a folder.
bool isBareDrive(const QString& path) {
  return path.size() >= 2 && path[1] == u':' && (path.size() == 2 || path[2] == u' ');
}
}  // namespace

// Accepts a full path or a bare drive, which stands for that drive's current folder. The checks
// run from the syntax over the drive to the folder, so each failure gets its own error and path_
// keeps its old value. The rows are refilled even for the same path, but Change is raised only for
// a different one.
void DirListBox::setPath(const QString& path) {
  const QString normalized =
      isBareDrive(path) ? os::driveCurrentFolder(path[0]) : os::normalizeDrivePath(path);
  const auto parsed = os::parseDrivePath(normalized);
  if (!parsed) throw lang::Error(lang::errPathNotFound);
  if (!os::DriveTable::find(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::driveReady(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::folderExists(normalized)) throw lang::Error(lang::errPathNotFound);
  const bool changed = normalized != path_;
  path_ = normalized;
  os::setDriveCurrentFolder(path_);
  fill();
  if (changed && Change) Change();
}

// Negative indexes count back from the folder itself: in c:\a\b, -1 is c:\a\b, -2 is c:\a and -3
// is c:\. From 0 on they are the subfolders. An index outside both lists gives an empty string.
QString DirListBox::List(int index) const {
  if (index >= 0) return subfolders_.value(index);
  return ancestors_.value(ancestors_.size() + index);
}

void DirListBox::Refresh() { fill(); }

void DirListBox::setHeight(double height) { Control::setHeight(wholeRowsHeight(*this, height)); }

void DirListBox::fill() {
  subfolders_.clear();
  ancestors_.clear();
  for (QString p = path_; !p.isEmpty(); p = os::parentPath(p)) {
    ancestors_.prepend(p);
    if (os::parentPath(p) == p) break;
  }
  try {
    // The folder list shows plain folders, neither hidden nor system ones.
    os::forEachDirEntry(os::joinPath(path_, QStringLiteral("*")), os::attrDirectory,
                        [&](const os::DirEntry& e) {
                          if (e.attributes & os::attrDirectory)
                            subfolders_ << os::joinPath(path_, e.name);
                        });
  } catch (const lang::Error&) {
  }
  listIndex_ = -1;
  rowsShown_ = false;
  // A hidden list (the main window's) fills its rows only when it is shown.
  if (list() && isShowing()) showRows();
}

int DirListBox::rowToIndex(int row) const {
  if (row < 0) return -1;
  // Rows are the ancestors (the folder itself last, index -1), then the subfolders from 0.
  return row - static_cast<int>(ancestors_.size());
}

void DirListBox::showRows() {
  rowsShown_ = true;
  // Clearing and filling move the current row; without the guard that would overwrite listIndex_.
  SignalGuard guard(list());
  list()->clear();
  const QStyle* style = list()->style();
  const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
  const int depth = static_cast<int>(ancestors_.size());
  auto row = [&](const QString& path, int level, const QIcon& icon) {
    // Shows the root in full and other folders by their last part: c:\a\b less its parent c:\a
    // leaves \b, shown as b. The separator is removed because only a root path already ends in
    // one. Each level indents by two spaces.
    const QString name = level == 0 ? path : path.mid(os::parentPath(path).size()).remove(u'\\');
    list()->addItem(new QListWidgetItem(icon, QString(level * 2, u' ') + name));
  };
  for (int i = 0; i < depth; ++i) row(ancestors_[i], i, open);
  for (const QString& sub : subfolders_) row(sub, depth, closed);
  // Selects the folder itself, the last ancestor, which is index -1 as fill has set it.
  list()->setCurrentRow(depth - 1);
}

void DirListBox::openRow(int row) {
  const int index = rowToIndex(row);
  const QString target = List(index);
  // The row of the folder already shown is ignored, as is one without a path.
  if (target.isEmpty() || target == path_) return;
  try {
    setPath(target);
  } catch (const lang::Error&) {
    // A folder that went away: show what is there now.
    fill();
  }
}

bool DirListBox::filterEvent(QObject* watched, QEvent* event) {
  // The filter sees the Show event before the list does, so the rows are in place for the first
  // painting. rowsShown_ keeps later shows from filling again.
  if (watched == widget_ && event->type() == QEvent::Show && !rowsShown_) showRows();
  return Control::filterEvent(watched, event);
}

// ---- FileListBox

namespace {

// The file list's rows: the names the list box holds, shared with it, as they are.
class NameRows : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || index.parent().isValid()) return {};
    return names_.value(index.row());
  }
  void setNames(const QStringList& names) {
    beginResetModel();
    names_ = names;
    endResetModel();
  }

 private:
  QStringList names_;
};

}  // namespace

QListView* FileListBox::list() const { return static_cast<QListView*>(widget_.data()); }

void FileListBox::create(Container& parent, double left, double top, double width, double height,
                         bool visible) {
  auto* w = new QListView;
  w->setUniformItemSizes(true);
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w->setModel(new NameRows(w));
  attach(parent, w, left, top, width, height, visible);
  QObject::connect(w->selectionModel(), &QItemSelectionModel::currentRowChanged, owner(),
                   [this](const QModelIndex& current) { onUserRow(current.row()); });
}

void FileListBox::showRow(int row) {
  const QScopedValueRollback<bool> fromCode(rowsFromCode_, true);
  list()->selectionModel()->setCurrentIndex(list()->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect);
}

bool FileListBox::accepts(const os::DirEntry& e) const {
  if (e.attributes & os::attrDirectory) return false;
  if ((e.attributes & os::attrHidden) && !hidden_) return false;
  if ((e.attributes & os::attrSystem) && !system_) return false;
  // Every regular file carries the archive bit: a read-only one is still left out here.
  if ((e.attributes & os::attrReadOnly) && !readOnly_) return false;
  const bool isArchive = e.attributes & os::attrArchive;
  const bool isReadOnly = e.attributes & os::attrReadOnly;
  return (archive_ && isArchive) || (readOnly_ && isReadOnly) ||
         (normal_ && !isArchive && !isReadOnly);
}

QStringList FileListBox::namesIn(const Source& source) const {
  QStringList files;
  if (!source.listing) return files;
  const os::Wildcards patterns(source.pattern);
  files.reserve(static_cast<qsizetype>(source.listing->size()));
  for (const os::DirEntry& e : *source.listing)
    if (accepts(e) && patterns.matches(e.name)) files << e.name;
  return files;
}

void FileListBox::fill() {
  listIndex_ = -1;
  Source source{nullptr, pattern_, switches()};
  if (!path_.isEmpty()) {
    try {
      source.listing = os::hostListing(os::toHostPath(path_));
    } catch (const lang::Error&) {
    }
  }
  // The same reading, pattern and switches give the same names without matching them again.
  const bool sameSource = source.listing == source_.listing && source.pattern == source_.pattern &&
                          source.switches == source_.switches;
  QStringList files = sameSource ? files_ : namesIn(source);
  source_ = std::move(source);
  if (files == files_) {
    // The same names (a switch that admits no other file, the start-up restore setting one
    // after another): the rows stay, and the list looks as a new filling would leave it.
    showRow(-1);
    list()->scrollToTop();
    return;
  }
  files_ = std::move(files);
  const QScopedValueRollback<bool> fromCode(rowsFromCode_, true);
  static_cast<NameRows*>(list()->model())->setNames(files_);
}

int FileListBox::switches() const {
  return (archive_ ? 1 : 0) | (hidden_ ? 2 : 0) | (system_ ? 4 : 0) | (readOnly_ ? 8 : 0) |
         (normal_ ? 16 : 0);
}

void FileListBox::setPath(const QString& path) {
  const QString normalized = os::normalizeDrivePath(path);
  const auto parsed = os::parseDrivePath(normalized);
  if (!parsed) throw lang::Error(lang::errPathNotFound);
  if (!os::driveReady(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::folderExists(normalized)) throw lang::Error(lang::errPathNotFound);
  // The list is refilled even for an unchanged path, but PathChange is raised only for a different
  // one; setPattern raises PatternChange on every call.
  const bool changed = normalized != path_;
  path_ = normalized;
  fill();
  if (changed && PathChange) PathChange();
}

void FileListBox::setPattern(const QString& pattern) {
  pattern_ = pattern;
  fill();
  if (PatternChange) PatternChange();
}

void FileListBox::setArchive(bool on) {
  // Like the other four switches, this rereads the folder at once, so the current choice is lost.
  archive_ = on;
  fill();
}
void FileListBox::setHidden(bool on) {
  hidden_ = on;
  fill();
}
void FileListBox::setSystem(bool on) {
  system_ = on;
  fill();
}
void FileListBox::setReadOnly(bool on) {
  readOnly_ = on;
  fill();
}
void FileListBox::setNormal(bool on) {
  normal_ = on;
  fill();
}

void FileListBox::Refresh() { fill(); }

void FileListBox::setHeight(double height) { Control::setHeight(wholeRowsHeight(*this, height)); }

void FileListBox::setListIndex(int index) {
  if (index < -1 || index >= files_.size()) throw lang::Error(lang::errInvalidProperty);
  listIndex_ = index;
  showRow(index);
  if (Click) Click();
}

void FileListBox::onUserRow(int row) {
  if (rowsFromCode_ || row == listIndex_) return;
  listIndex_ = row;
  if (Click) Click();
}

bool FileListBox::filterEvent(QObject* watched, QEvent* event) {
  if (watched != widget_ || event->type() != QEvent::FocusIn)
    return Control::filterEvent(watched, event);
  // Getting the focus by key makes the toolkit's list current at its first row, which is no
  // choice of the user's: the list box takes the focus and keeps its selection, none included.
  Control::filterEvent(watched, event);
  if (!widget_) return true;
  {
    const QScopedValueRollback<bool> fromCode(rowsFromCode_, true);
    static_cast<QObject*>(list())->event(event);
  }
  if (list()->currentIndex().row() != listIndex_) showRow(listIndex_);
  return true;
}

}  // namespace forms
