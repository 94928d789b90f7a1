#pragma once
// File drops from the desktop's file managers (file URLs), raised as OLEDragDrop on a form or a
// control whose OLEDropMode is manual.
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace forms {

enum OLEDropMode : int { vbOLEDropNone = 0, vbOLEDropManual = 1 };
enum DropEffect : int { vbDropEffectNone = 0, vbDropEffectCopy = 1, vbDropEffectMove = 2 };

// What was dropped. A drop of other data (a text selection, a web address) holds no file list.
class DropData {
 public:
  DropData() = default;
  explicit DropData(QStringList files) : hasFiles_(true), files_(std::move(files)) {}

  // True when the data holds a file list (the runtime's vbCFFiles format).
  bool hasFiles() const { return hasFiles_; }
  // The dropped paths in their order: drive paths, or the host path where no drive holds the
  // file (such a path fails where a drive path is needed).
  const QStringList& files() const { return files_; }
  int count() const { return static_cast<int>(files_.size()); }
  // The n-th file, counted from 1 as the runtime's Files collection counts. Throws
  // lang::Error 461 (no file list) or 9 (beyond the list).
  QString file(int n) const;

 private:
  bool hasFiles_ = false;
  QStringList files_;
};

// The drop data of a Qt drop: local file URLs become drive paths; other URLs are left out.
DropData dropDataFrom(const QMimeData& mime);

// data, effect, button, shift, x, y (the target's scale units)
using DropHandler = std::function<void(const DropData& data, int& effect, int button, int shift,
                                       double x, double y)>;

namespace detail {
// Makes `widget` (and a scroll area's viewport) take drops: `accepts` decides for a position
// in the widget's pixels, `dropped` runs after the drop has been answered, from the event
// loop, so the file manager that dragged is never kept waiting on a message box.
void installDropTarget(
    QWidget* widget, std::function<bool(const QPoint&)> accepts,
    std::function<void(const DropData&, int button, int shift, const QPointF& pixels)> dropped);
void removeDropTarget(QWidget* widget);
}  // namespace detail

}  // namespace forms
