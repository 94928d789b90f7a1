#pragma once
// The task-tray (notification area) icon: the system's notify-icon record and the call that
// adds and deletes icons. The icon reports mouse actions as the record's callback message to
// the window named in it: for the mouse-move message, the owner control's MouseMove receives
// the mouse message's number as its x coordinate in pixels. Where the desktop has no tray,
// adding the icon minimises the owner's window instead, and bringing that window back counts
// as a double click on the icon.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace forms {

enum NotifyIconMessage : uint32_t { nimAdd = 0, nimModify = 1, nimDelete = 2 };
enum NotifyIconFlags : uint32_t { nifMessage = 1, nifIcon = 2, nifTip = 4 };
enum MouseMessage : int {
  wmMouseMove = 0x200,
  wmLButtonDown = 0x201,
  wmLButtonUp = 0x202,
  wmLButtonDblClk = 0x203,
  wmRButtonDown = 0x204,
  wmRButtonUp = 0x205,
  wmMButtonDown = 0x207,
  wmMButtonUp = 0x208,
};

// The record in its 32-bit, single-byte-text layout: 88 bytes, little-endian.
struct NotifyIconData {
  static constexpr int kTipBytes = 64;
  static constexpr int kSize = 24 + kTipBytes;

  uint32_t size = 0;
  uint32_t window = 0;  // handle of the window that receives the icon's messages
  uint32_t id = 0;
  uint32_t flags = 0;  // nifMessage | nifIcon | nifTip
  uint32_t callbackMessage = 0;
  uint32_t icon = 0;  // icon handle
  std::array<char, kTipBytes> tip{};

  // The record's bytes as the system reads them.
  QByteArray bytes() const;
  // The tip in the system's Japanese code page: cut to the field or padded with blanks; a
  // double-byte character that would be split at the end becomes a blank.
  void setTip(const QString& text);
  // The tip's text, up to a NUL, trailing blanks dropped.
  QString tipText() const;
};

// Adds, changes or deletes the icon of (window, id). False when the window handle is not a
// control's, an added icon exists already, or there is no icon to change or delete.
bool Shell_NotifyIcon(uint32_t message, const NotifyIconData& data);

// The icon of (window, id) as last added or changed; nullptr when there is none.
const NotifyIconData* notifyIconOf(uint32_t window, uint32_t id);
// True when the desktop shows a tray (else icons minimise their windows).
bool systemTrayAvailable();
// True while the window is minimised only in place of an icon in the missing tray: it counts
// as hidden in the state it had, not as minimised.
bool waitsInPlaceOfTray(const QWidget* window);
// Reports a mouse action on an icon to its owner now, as the user's action would.
bool deliverNotifyIconMessage(uint32_t window, uint32_t id, int mouseMessage);

}  // namespace forms
