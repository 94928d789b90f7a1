#pragma once
// Window and icon handles: small non-zero numbers that stand for a control's window or an
// icon in records the system keeps (the task-tray record), and lead back to them.
#include <QIcon>
#include <cstdint>

namespace forms {

class Control;

// The handle of a control's window; the same for every call while the control lives.
uint32_t hWndOf(Control& control);
// The control of a handle; nullptr once its window is gone.
Control* controlOfHWnd(uint32_t hWnd);

// The handle of an icon (0 for a null icon); equal icons share one.
uint32_t hIconOf(const QIcon& icon);
QIcon iconOfHandle(uint32_t hIcon);

}  // namespace forms
