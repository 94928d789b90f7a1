/*
 * Translates Qt key, modifier and button values to the numbers event handlers receive, and key
 * codes back to Qt keys. Letters, digits and function keys are converted by range, the rest
 * through the switch in keyCodeOf. The reverse lookup calls that switch too, so its pairs are
 * written down once. Input without a counterpart gives 0.
 */
#include "platform/forms/keys.h"

#include <Qt>

namespace forms {

int keyCodeOf(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same numbers as the virtual keys
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // Qt numbers its function keys consecutively, so the offset carries over: F5 gives 112 + 4 =
  // 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    default: return 0;
  }
}

int qtKeyOf(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  if (code >= vbKeyF1 && code < vbKeyF1 + 24) return Qt::Key_F1 + (code - vbKeyF1);
  // Tries each candidate through keyCodeOf; code 13 gives Key_Return, although Key_Enter maps to
  // it as well.
  for (int k :
       {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
        Qt::Key_Escape, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
        Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Insert, Qt::Key_Delete})
    if (keyCodeOf(k) == code) return k;
  return 0;
}

// The masks combine: Shift with Alt gives 1 | 4 = 5.
int shiftOf(int m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

// Takes one button or a combination: left and right together give 3.
int buttonOf(int b) {
  int out = 0;
  if (b & Qt::LeftButton) out |= vbLeftButton;
  if (b & Qt::RightButton) out |= vbRightButton;
  if (b & Qt::MiddleButton) out |= vbMiddleButton;
  return out;
}

}  // namespace forms
