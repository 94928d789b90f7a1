#pragma once
#include <functional>

#include "platform/forms/control.h"

class QLabel;

namespace forms {

// A label: a caption, optionally sized to its text; setting the caption raises Change.
class Label : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              const QString& caption = QString(), bool visible = true);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  void setWordWrap(bool on);
  void setForeColor(const QColor& c);
  // The control that the caption's access key ("&N") moves the focus to; the key letter is
  // then shown underlined instead of the "&".
  void setBuddy(Control& control);
  std::function<void()> Change;

 private:
  void fitToText();
  QLabel* label() const;
  QString caption_;
  bool autoSize_ = false;
};

}  // namespace forms
