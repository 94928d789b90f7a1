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
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isMenuKey(const QKeyEvent* event) const;
  Form* form_;
};

}  // namespace forms
