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
  void showCaption();
  QLabel* label() const;
  std::unique_ptr<FrameStep> shown_;
  QString caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

}  // namespace forms
