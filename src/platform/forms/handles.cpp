/*
 * Hands out numbers for control windows and icons and leads from a number back to its owner.
 * Window entries are erased when their widget is destroyed; icons use two tables, one from cache
 * key to handle and one from handle to icon. Both kinds draw from one counter, so a window and an
 * icon do not share a number.
 */
#include "platform/forms/handles.h"

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/forms/control.h"

namespace forms {

namespace {

struct WindowEntry {
  Control* control;
  QPointer<QWidget> widget;
};

std::map<uint32_t, WindowEntry>& windows() {
  static std::map<uint32_t, WindowEntry> table;
  return table;
}

std::map<qint64, uint32_t>& iconHandles() {
  static std::map<qint64, uint32_t> table;
  return table;
}

std::map<uint32_t, QIcon>& icons() {
  static std::map<uint32_t, QIcon> table;
  return table;
}

// Handles look like the system's: small, even, never 0.
uint32_t nextHandle() {
  // The step comes before the return, so the first handle given out is 0x10014.
  static uint32_t next = 0x10010;
  next += 4;
  return next;
}

}  // namespace

uint32_t hWndOf(Control& control) {
  // Control and widget must both match: a control with a new widget gets a new handle.
  for (auto& [handle, entry] : windows())
    if (entry.control == &control && entry.widget == control.widget()) return handle;
  const uint32_t handle = nextHandle();
  windows()[handle] = {&control, control.widget()};
  if (QWidget* w = control.widget())
    QObject::connect(w, &QObject::destroyed, [handle] { windows().erase(handle); });
  return handle;
}

Control* controlOfHWnd(uint32_t hWnd) {
  const auto it = windows().find(hWnd);
  if (it == windows().end() || !it->second.widget) return nullptr;
  return it->second.control;
}

uint32_t hIconOf(const QIcon& icon) {
  if (icon.isNull()) return 0;
  const auto it = iconHandles().find(icon.cacheKey());
  if (it != iconHandles().end()) return it->second;
  const uint32_t handle = nextHandle();
  iconHandles()[icon.cacheKey()] = handle;
  icons()[handle] = icon;
  return handle;
}

QIcon iconOfHandle(uint32_t hIcon) {
  const auto it = icons().find(hIcon);
  return it == icons().end() ? QIcon() : it->second;
}

}  // namespace forms
