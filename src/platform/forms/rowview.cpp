/*
 * Paints and scrolls a list of equally high rows read from an ItemStore it does not own, which
 * must outlive the view. The scroll bar counts in rows, so its value is the index of the top row,
 * and painting and hit testing both start from it. Changes made by the program go through
 * requestSync, which defers the work to a FrameStep or, while hidden, to the next showEvent. The
 * user's choices go through choose, which updates at once and then calls userSelected.
 */
#include "platform/forms/rowview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/forms/framestep.h"
#include "platform/forms/itemstore.h"

namespace forms {

// Defined here because the header only declares FrameStep, and unique_ptr needs the complete type
// to delete it.
RowView::~RowView() = default;

RowView::RowView(const ItemStore& items)
    : items_(items), sync_(std::make_unique<FrameStep>([this] { sync(); })) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  viewport()->setBackgroundRole(QPalette::Base);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(1);
}

int RowView::rowHeight() const { return fontMetrics().height() + 2; }

// Counts whole rows only and is at least 1, so paging still moves in a very low view.
int RowView::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

// Returns -1 for the empty space below the last row; choose and the double click handler both
// ignore that.
int RowView::rowAt(int y) const {
  const int row = verticalScrollBar()->value() + y / rowHeight();
  return row < items_.size() ? row : -1;
}

void RowView::updateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  // The largest value puts the last row at the bottom: 100 rows with 10 visible give 0 to 90, and
  // rows 90 to 99 fill the view.
  bar->setRange(0, std::max(0, items_.size() - visibleRows()));
  bar->setPageStep(visibleRows());
}

void RowView::rowsChanged() {
  // Only an index past the new end is dropped. Otherwise the number is kept, even if another item
  // now stands at that row.
  if (current_ >= items_.size()) current_ = -1;
  requestSync();
}

void RowView::requestSync() {
  // A hidden list catches up when it is shown.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  sync_->request();
}

void RowView::sync() {
  stale_ = false;
  // The range must be updated before scrolling, since the scroll bar clamps a value to its current
  // range and a newly added row could not be reached.
  updateScrollRange();
  if (current_ >= 0) scrollTo(current_);
  viewport()->update();
}

void RowView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  if (stale_) sync();
}

// Moves as little as possible. With 10 visible rows from row 0, row 12 sets the bar to 3, showing
// rows 3 to 12; a row already in view moves nothing.
void RowView::scrollTo(int row) {
  QScrollBar* bar = verticalScrollBar();
  if (row < bar->value())
    bar->setValue(row);
  else if (row >= bar->value() + visibleRows())
    bar->setValue(row - visibleRows() + 1);
}

void RowView::setCurrentRow(int row) {
  current_ = row;
  requestSync();
}

void RowView::choose(int row) {
  if (row < 0 || row >= items_.size()) return;
  // The user's own move shows at once.
  current_ = row;
  sync();
  if (userSelected) userSelected(row);
}

void RowView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const int h = rowHeight(), first = verticalScrollBar()->value();
  // The division drops a partly visible row and the 2 covers it: 110 pixels at height 20 give 5,
  // so up to 7 rows are painted, which includes the cut sixth.
  const int last = std::min(items_.size(), first + viewport()->height() / h + 2);
  const QPalette& pal = palette();
  for (int row = first; row < last; ++row) {
    const QRect r(0, (row - first) * h, viewport()->width(), h);
    if (row == current_) {
      p.fillRect(r, pal.brush(QPalette::Highlight));
      p.setPen(pal.color(QPalette::HighlightedText));
    } else {
      p.setPen(pal.color(QPalette::Text));
    }
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               items_.at(row));
  }
}

void RowView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRange();
}

void RowView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) choose(rowAt(event->position().toPoint().y()));
  QAbstractScrollArea::mousePressEvent(event);
}

void RowView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  if (row >= 0 && doubleClicked) doubleClicked(row);
  QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void RowView::keyPressEvent(QKeyEvent* event) {
  const int n = items_.size();
  if (n == 0) return QAbstractScrollArea::keyPressEvent(event);
  // With no current row this is -1, so Down and Up both go to row 0. PageDown lifts it to 0 first
  // and so moves a full page from the top row.
  int row = current_;
  switch (event->key()) {
    case Qt::Key_Up: row = std::max(0, current_ - 1); break;
    case Qt::Key_Down: row = std::min(n - 1, current_ + 1); break;
    case Qt::Key_PageUp: row = std::max(0, current_ - visibleRows()); break;
    case Qt::Key_PageDown: row = std::min(n - 1, std::max(0, current_) + visibleRows()); break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = n - 1; break;
    default: return QAbstractScrollArea::keyPressEvent(event);
  }
  // At either end the row stays the same, and userSelected is not called again.
  if (row != current_) choose(row);
}

}  // namespace forms
