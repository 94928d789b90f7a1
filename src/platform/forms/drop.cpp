/*
 * Turns file drops on a widget into DropData and hands them to a callback. installDropTarget puts
 * one DropFilter, a child of the widget, on the widget and on a scroll area's viewport. The filter
 * answers drag and drop events by the accept predicate, and for a drop it reads the data at once
 * and queues the callback. Deleting the filter takes it off both widgets and cancels a callback
 * still waiting.
 */
#include "platform/forms/drop.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "platform/forms/keys.h"
#include "platform/lang/error.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace forms {

QString DropData::file(int n) const {
  if (!hasFiles_)
    throw lang::Error(461, QStringLiteral("Specified format doesn't match format of data"));
  if (n < 1 || n > count()) throw lang::Error(lang::errSubscript);
  return files_[n - 1];
}

// URLs without a single local file give the same empty result as no URLs at all, so data from here
// that has a file list has at least one path.
DropData dropDataFrom(const QMimeData& mime) {
  if (!mime.hasUrls()) return {};
  QStringList files;
  for (const QUrl& url : mime.urls()) {
    if (!url.isLocalFile()) continue;
    const QString host = os::hostPathOfUrl(url);
    files << os::toDrivePath(host).value_or(host);
  }
  if (files.isEmpty()) return {};
  return DropData(files);
}

namespace detail {

namespace {

class DropFilter : public QObject {
 public:
  DropFilter(QObject* parent, std::function<bool(const QPoint&)> accepts,
             std::function<void(const DropData&, int, int, const QPointF&)> dropped)
      : QObject(parent), accepts_(std::move(accepts)), dropped_(std::move(dropped)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    // Qt derives the enter and move events from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    // Positions come in the watched widget's pixels; a viewport's are mapped to its area.
    QPointF pos = drop->position();
    if (auto* w = qobject_cast<QWidget*>(watched); w && w != parent())
      pos = w->mapTo(static_cast<QWidget*>(parent()), pos);
    if (!accepts_(pos.toPoint())) {
      // A refused event is still consumed, so the widget's own drop handling does not see it.
      event->ignore();
      return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) deliver(*drop, pos);
    return true;
  }

 private:
  void deliver(const QDropEvent& drop, const QPointF& pos) {
    // The mime data is read now because it lives no longer than the event; the queued call works
    // on copies. The QPointer turns null if the filter is deleted first, and the call is then
    // skipped.
    const DropData data = dropDataFrom(*drop.mimeData());
    const int button = buttonOf(drop.buttons().toInt());
    const int shift = shiftOf(drop.modifiers().toInt());
    QPointer<DropFilter> self(this);
    QTimer::singleShot(0, qApp, [self, data, button, shift, pos] {
      if (self) self->dropped_(data, button, shift, pos);
    });
  }

  std::function<bool(const QPoint&)> accepts_;
  std::function<void(const DropData&, int, int, const QPointF&)> dropped_;
};

}  // namespace

void installDropTarget(QWidget* widget, std::function<bool(const QPoint&)> accepts,
                       std::function<void(const DropData&, int, int, const QPointF&)> dropped) {
  // An earlier filter goes first; with two on the widget, the old one could go on answering.
  removeDropTarget(widget);
  auto* filter = new DropFilter(widget, std::move(accepts), std::move(dropped));
  filter->setObjectName(QStringLiteral("dropTarget"));
  widget->setAcceptDrops(true);
  widget->installEventFilter(filter);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
    area->viewport()->setAcceptDrops(true);
    area->viewport()->installEventFilter(filter);
  }
}

void removeDropTarget(QWidget* widget) {
  for (QObject* child : widget->children()) {
    if (child->objectName() == u"dropTarget" && dynamic_cast<DropFilter*>(child)) delete child;
  }
  widget->setAcceptDrops(false);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    area->viewport()->setAcceptDrops(false);
}

}  // namespace detail

}  // namespace forms
