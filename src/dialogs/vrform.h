#pragma once
// The About box: a borderless picture with the program's name and version over it; a click
// anywhere on it closes it.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

namespace quor {

class VrForm : public forms::Form {
 public:
  VrForm();
  void Form_Load() override;
  void Form_Click();
  void Image1_Click();

  // The window's picture, filling the client area.
  forms::PictureBox Surface;
  forms::Label Label2, Label3;
  forms::Image Image1;
};

}  // namespace quor
