#pragma once
// The widget of a list box: rows of one height, of which only the visible ones are painted,
// so a change costs the same at 100,000 rows as at ten.
#include <QAbstractScrollArea>
#include <functional>
#include <memory>

namespace forms {

class ItemStore;
class FrameStep;

class RowView : public QAbstractScrollArea {
 public:
  explicit RowView(const ItemStore& items);
  ~RowView() override;
  // The store changed: rows were inserted or removed (the count is read again).
  void rowsChanged();
  int currentRow() const { return current_; }
  // Selects a row (-1 none) and scrolls it into view; raises nothing.
  void setCurrentRow(int row);
  int rowHeight() const;
  // The user's choice of a row, and the user's double click on one.
  std::function<void(int row)> userSelected, doubleClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int rowAt(int y) const;
  int visibleRows() const;
  void updateScrollRange();
  void scrollTo(int row);
  void choose(int row);
  // Brings the scroll range and position up to the rows, at most once per frame.
  void sync();
  void requestSync();
  const ItemStore& items_;
  std::unique_ptr<FrameStep> sync_;
  bool stale_ = false;
  int current_ = -1;
};

}  // namespace forms
