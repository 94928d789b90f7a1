/*
 * Keeps one borderless picture box stretched over the form's client area, both when code sets the
 * size and when the form is resized.
 */
#include "platform/forms/pictureform.h"

#include <QApplication>

namespace forms {

PictureForm::PictureForm() {
  surface_.create(*this, 0, 0, 0, 0);
  surface_.setBorderStyle(0);
  surface_.setPrintFont(QApplication::font());
}

void PictureForm::setClientSize(double width, double height) {
  setDesignClientSize(width, height);
  surface_.Move(0, 0, width, height);
}

void PictureForm::Form_Resize() { surface_.Move(0, 0, ScaleWidth(), ScaleHeight()); }

}  // namespace forms
