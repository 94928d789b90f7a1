#pragma once
// The runtime's colour function.
#include <QColor>

namespace forms {

// RGB(red, green, blue): a part above 255 counts as 255; a negative part is error 5.
QColor RGB(int red, int green, int blue);

}  // namespace forms
