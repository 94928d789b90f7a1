#pragma once
// The Qt window of a form; it forwards the window system's events to the form.
#include <QKeyEvent>
#include <QWidget>

namespace forms {

class Form;

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(Form* form);
  Form* form() const { return form_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool isMenuKey(const QKeyEvent* event) const;
  // Puts a native window made anew for the shown window where the window is.
  void keepPlaceOfNewNativeWindow();
  bool deactivatedThisTurn_ = false;
  bool activeWhenRemade_ = false;
  Form* form_;
  struct SeenKey {
    const QEvent* event = nullptr;
    int type = 0, key = 0;
    quint64 timestamp = 0;
    bool operator==(const SeenKey&) const = default;
  } lastKey_;
};

}  // namespace forms
