#pragma once
// The splash window: a borderless picture on which start-up prints one progress line.
#include "platform/forms/pictureform.h"

namespace quor {

class OPForm : public forms::PictureForm {
 public:
  OPForm();
  // The picture of a file (a host path); a missing or unreadable file leaves the window
  // without one.
  void loadPicture(const QString& hostPath);
};

}  // namespace quor
