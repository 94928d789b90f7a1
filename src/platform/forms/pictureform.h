#pragma once
// A form whose client area is a picture: a background picture drawn at its top left and text
// printed at CurrentX/CurrentY, as a splash window shows its progress.
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

namespace forms {

class PictureForm : public Form {
 public:
  PictureForm();
  const gdi::Picture& Picture() const { return surface_.Picture(); }
  void setPicture(const gdi::Picture& picture) { surface_.setPicture(picture); }
  // Clears printed text (not the picture) and puts the print position at the top left.
  void Cls() { surface_.Cls(); }
  void Print(const QString& text) { surface_.Print(text); }
  void setCurrentX(double twips) { surface_.CurrentX = twips; }
  void setCurrentY(double twips) { surface_.CurrentY = twips; }
  double CurrentX() const { return surface_.CurrentX; }
  double CurrentY() const { return surface_.CurrentY; }
  // Sizes the client area (twips) and the picture surface with it.
  void setClientSize(double width, double height);
  // What the window's client area shows.
  QImage snapshot() const { return surface_.snapshot(); }

  // The surface that fills the client area (its persistent drawing is the window's).
  PictureBox& surface() { return surface_; }

  void Form_Resize() override;

 private:
  PictureBox surface_;
};

}  // namespace forms
