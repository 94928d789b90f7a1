#pragma once
// Key codes (the system's virtual-key numbers), shift states and mouse buttons as event
// handlers receive them.

class QKeyEvent;

namespace forms {

enum KeyCodes : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKeyF1 = 112,
};
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// Virtual-key number of a Qt key (0 when it has none).
int keyCodeOf(int qtKey);
// Qt key of a virtual-key number (for simulated keys).
int qtKeyOf(int keyCode);
// Shift state of an event's modifiers.
int shiftOf(int qtModifiers);
int buttonOf(int qtButtons);

}  // namespace forms
