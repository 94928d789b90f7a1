#pragma once
#include <functional>
#include <memory>

#include "platform/forms/control.h"

class QLabel;

namespace forms {

class FrameStep;

// A label: a caption, optionally sized to its text; setting the caption raises Change. A
// caption set many times in a frame (a status line set per item) is drawn once per frame.
class Label : public Control {
 public:
  Label();
  ~Label() override;
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption = QString(), bool visible = true);
  QString Caption() const;
  void setCaption(const QString& caption);
  // A caption made only once it is read or shown: a status set per item of a long loop then
  // costs its assignment alone. A Change handler still sees every caption as it is set.
  void setCaptionFrom(std::function<QString()> make);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  void setWordWrap(bool on);
  void setForeColor(const QColor& c);
  // The control that the caption's access key ("&N") moves the focus to; the key letter is
  // then shown underlined instead of the "&".
  void setBuddy(Control& control);
  std::function<void()> Change;

 protected:
  void applyGeometry() override;

 private:
  void fitToText();
  void fitCaption();
  void showCaption();
  QLabel* label() const;
  void requestShow();
  std::unique_ptr<FrameStep> shown_;
  mutable QString caption_;
  mutable std::function<QString()> make_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

}  // namespace forms
