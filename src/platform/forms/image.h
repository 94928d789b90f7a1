#pragma once
// The image control: shows a picture with no border and no background of its own. With
// Stretch off it takes the picture's natural size; with Stretch on it keeps its own size and
// the picture is stretched into it. It raises Click on a left-button release.
#include <functional>

#include "platform/forms/control.h"
#include "platform/gdi/picture.h"

namespace forms {

class Image : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  const gdi::Picture& Picture() const { return picture_; }
  // Assigning a picture with Stretch off sizes the control to it.
  void setPicture(const gdi::Picture& picture);
  bool Stretch() const { return stretch_; }
  // Turning Stretch off sizes the control to its picture; turning it on keeps the size.
  void setStretch(bool on);

  // Draws the picture as the control shows it, into a painter at the control's origin.
  void render(class QPainter& painter) const;

  std::function<void()> Click;

 protected:
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  void fitToPicture();
  gdi::Picture picture_;
  bool stretch_ = false;
};

}  // namespace forms
