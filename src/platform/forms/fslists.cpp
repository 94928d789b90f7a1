#include "platform/forms/fslists.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>

#include "platform/lang/error.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/os/wildcard.h"

namespace forms {

double wholeRowsHeight(const Control& list, double requested) {
  auto* w = qobject_cast<QListWidget*>(list.widget());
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
  attach(parent, new QComboBox, left, top, width, height, visible);
  Refresh();
}

void DriveListBox::Refresh() {
  const QString current = Drive().left(2);
  entries_.clear();
  for (const os::Drive& d : os::DriveTable::drives()) entries_ << os::driveListEntry(d);
  SignalGuard guard(combo());
  combo()->clear();
  combo()->addItems(entries_);
  listIndex_ = -1;
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].left(2) == current) listIndex_ = i;
  if (listIndex_ < 0 && !entries_.isEmpty()) listIndex_ = 0;
  combo()->setCurrentIndex(listIndex_);
}

void DriveListBox::setListIndex(int index) {
  if (index < 0 || index >= entries_.size()) throw lang::Error(lang::errInvalidProperty);
  if (!os::driveReady(entries_[index][0])) throw lang::Error(lang::errDeviceUnavailable);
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
  attach(parent, new QListWidget, left, top, width, height, visible);
}

void DirListBox::setPath(const QString& path) {
  const QString normalized = os::normalizeDrivePath(path);
  const auto parsed = os::parseDrivePath(normalized);
  if (!parsed) throw lang::Error(lang::errPathNotFound);
  if (!os::DriveTable::find(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::driveReady(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::folderExists(normalized)) throw lang::Error(lang::errPathNotFound);
  const bool changed = normalized != path_;
  path_ = normalized;
  fill();
  if (changed && Change) Change();
}

void DirListBox::Refresh() { fill(); }

void DirListBox::setHeight(double height) { Control::setHeight(wholeRowsHeight(*this, height)); }

void DirListBox::fill() {
  subfolders_.clear();
  try {
    // The folder list shows plain folders, neither hidden nor system ones.
    for (const os::DirEntry& e :
         os::Dir(os::joinPath(path_, QStringLiteral("*")), os::attrDirectory))
      if (e.attributes & os::attrDirectory) subfolders_ << os::joinPath(path_, e.name);
  } catch (const lang::Error&) {
  }
  if (list() && isShowing()) {
    SignalGuard guard(list());
    list()->clear();
    list()->addItems(subfolders_);
  }
}

// ---- FileListBox

QListWidget* FileListBox::list() const { return static_cast<QListWidget*>(widget_.data()); }

void FileListBox::create(Container& parent, double left, double top, double width, double height,
                         bool visible) {
  auto* w = new QListWidget;
  w->setUniformItemSizes(true);
  attach(parent, w, left, top, width, height, visible);
  QObject::connect(w, &QListWidget::currentRowChanged, [this](int row) { onUserRow(row); });
}

bool FileListBox::accepts(const os::DirEntry& e) const {
  if (e.attributes & os::attrDirectory) return false;
  if ((e.attributes & os::attrHidden) && !hidden_) return false;
  if ((e.attributes & os::attrSystem) && !system_) return false;
  const bool isArchive = e.attributes & os::attrArchive;
  const bool isReadOnly = e.attributes & os::attrReadOnly;
  return (archive_ && isArchive) || (readOnly_ && isReadOnly) ||
         (normal_ && !isArchive && !isReadOnly);
}

void FileListBox::fill() {
  files_.clear();
  listIndex_ = -1;
  if (!path_.isEmpty()) {
    try {
      const QStringList patterns = os::splitPatterns(pattern_);
      for (const os::DirEntry& e : os::listHostFolder(os::toHostPath(path_)))
        if (accepts(e) && os::matchAnyPattern(patterns, e.name)) files_ << e.name;
    } catch (const lang::Error&) {
    }
  }
  SignalGuard guard(list());
  list()->clear();
  list()->addItems(files_);
}

void FileListBox::setPath(const QString& path) {
  const QString normalized = os::normalizeDrivePath(path);
  const auto parsed = os::parseDrivePath(normalized);
  if (!parsed) throw lang::Error(lang::errPathNotFound);
  if (!os::driveReady(parsed->letter)) throw lang::Error(lang::errDeviceUnavailable);
  if (!os::folderExists(normalized)) throw lang::Error(lang::errPathNotFound);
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
  {
    SignalGuard guard(list());
    list()->setCurrentRow(index);
  }
  if (Click) Click();
}

void FileListBox::onUserRow(int row) {
  if (row == listIndex_) return;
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
  SignalGuard guard(list());
  static_cast<QObject*>(list())->event(event);
  if (list()->currentRow() != listIndex_) list()->setCurrentRow(listIndex_);
  return true;
}

}  // namespace forms
