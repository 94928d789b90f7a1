/*
 * Checks all three parts before clamping, so RGB(300, -1, 0) throws while RGB(300, 0, 0) is pure
 * red.
 */
#include "platform/forms/color.h"

#include <algorithm>

#include "platform/lang/error.h"

namespace forms {

QColor RGB(int red, int green, int blue) {
  if (red < 0 || green < 0 || blue < 0) throw lang::Error(lang::errInvalidCall);
  return QColor(std::min(red, 255), std::min(green, 255), std::min(blue, 255));
}

}  // namespace forms
