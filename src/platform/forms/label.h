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
  std::function<void()> Change;

 protected:
  void applyGeometry() override;

 private:
  void fitToText();
  void fitCaption();
  QLabel* label() const;
  QString caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

}  // namespace forms
