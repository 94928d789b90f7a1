#include "core/preview.h"

#include "core/mainform.h"

namespace quor {

void SetPointer(MainForm& form, int pointer) { form.setMousePointer(pointer); }

void ViewFile(MainForm& form) {
  if (!form.shared.ViewReady) return;
}

}  // namespace quor
