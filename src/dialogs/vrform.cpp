#include "dialogs/vrform.h"

#include <QImage>

#include "platform/gdi/loader.h"
#include "platform/lang/error.h"
#include "platform/os/appfolder.h"

namespace quor {

VrForm::VrForm() {
  setBorderStyle(forms::bsNone);
  setCaption(QStringLiteral("Quor"));
  setDesignClientSize(6000, 3555);
  Surface.create(*this, 0, 0, 6000, 3555);
  Surface.setBorderStyle(0);
  Surface.setBackColor(Qt::black);
  // The picture carries the name and version; the labels say them only where it is missing.
  // They take no clicks of their own: a click on them reaches the picture beneath.
  Label2.create(Surface, 240, 2760, 4200, 330, QStringLiteral("Quor"), false);
  Label3.create(Surface, 240, 3090, 4200, 330, QStringLiteral("Version " QUOR_VERSION), false);
  Label2.setForeColor(Qt::white);
  Label3.setForeColor(Qt::white);
  Image1.create(Surface, 5490, 2700, 480, 480);
  Image1.setStretch(true);
  // The program's own 32 x 32 icon, part of the window's design.
  Image1.setPicture(gdi::Picture::fromImage(
      QImage(os::assetPath(QStringLiteral("images/quor.png"))), gdi::picIcon));
  Surface.Click = [this] { Form_Click(); };
  Image1.Click = [this] { Image1_Click(); };
}

void VrForm::Form_Load() {
  // Without a readable picture the box still opens, plain with the labels, and closes by a
  // click.
  lang::skipOnFailure([&] {
    Surface.setPicture(gdi::loadHostPicture(os::assetPath(QStringLiteral("pd1/ti.tex"))));
  });
  const bool pictured = !Surface.Picture().isNull();
  Label2.setVisible(!pictured);
  Label3.setVisible(!pictured);
}

void VrForm::Form_Click() { Unload(); }
void VrForm::Image1_Click() { Unload(); }

}  // namespace quor
