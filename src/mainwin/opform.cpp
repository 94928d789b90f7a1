#include "mainwin/opform.h"

#include "platform/gdi/loader.h"
#include "platform/lang/error.h"

namespace quor {

OPForm::OPForm() {
  setBorderStyle(forms::bsNone);
  setClientSize(5985, 3585);
  // Never listed as the program's window: the main window carries the program's caption.
  setCaption(QStringLiteral(" "));
}

void OPForm::loadPicture(const QString& hostPath) {
  lang::skipOnFailure([&] { setPicture(gdi::loadHostPicture(hostPath)); });
}

}  // namespace quor
