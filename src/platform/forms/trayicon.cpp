/*
 * Keeps a list of notify-icon records by window handle and id, backed by a real tray icon or,
 * where there is no tray, by a watcher that minimises the owner's window. Shell_NotifyIcon adds,
 * changes and deletes the entries. A mouse action goes from the Qt signal or the watcher through
 * deliverLater to the event queue, and then to deliverNotifyIconMessage, which looks the entry up
 * again and raises the owner's MouseMove. The queued step carries the handle and id rather than a
 * pointer, so an entry deleted in the meantime is simply not found.
 */
#include "platform/forms/trayicon.h"

#include <QEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/handles.h"
#include "platform/os/codec.h"

namespace forms {

namespace {

// Lowest byte first: 0x203 is written as 03 02 00 00.
void putLe32(QByteArray& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The first byte of a double-byte character in code page 932; single-byte katakana (A1 to DF) lie
// between the two ranges.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

struct TrayEntry;
void deliverLater(uint32_t window, uint32_t id, int message);

// Without a tray the owner's window waits minimised; bringing it back is the way back.
class MinimisedWatcher : public QObject {
 public:
  MinimisedWatcher(QWidget* window, uint32_t owner, uint32_t id)
      : window_(window), owner_(owner), id_(id) {
    window->installEventFilter(this);
    window->showMinimized();
  }
  ~MinimisedWatcher() override {
    // The window may have been destroyed first; the QPointer is then null.
    if (!window_) return;
    // Taken off before the state changes below, so that restoring the window here is not reported
    // as a double click.
    window_->removeEventFilter(this);
    // The icon goes: the window no longer waits minimised.
    if (window_->windowState() & Qt::WindowMinimized)
      window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  }
  const QWidget* window() const { return window_; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Minimising the window also changes its state, but the flag is then set; only a state without
    // it counts as the double click.
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        !(window_->windowState() & Qt::WindowMinimized))
      deliverLater(owner_, id_, wmLButtonDblClk);
    return false;
  }

 private:
  QPointer<QWidget> window_;
  uint32_t owner_, id_;
};

struct TrayEntry {
  NotifyIconData data;
  std::unique_ptr<QSystemTrayIcon, void (*)(QSystemTrayIcon*)> icon{nullptr, nullptr};
  std::unique_ptr<MinimisedWatcher> watcher;
};

std::vector<std::unique_ptr<TrayEntry>>& entries() {
  static std::vector<std::unique_ptr<TrayEntry>> list;
  return list;
}

TrayEntry* find(uint32_t window, uint32_t id) {
  for (auto& e : entries())
    if (e->data.window == window && e->data.id == id) return e.get();
  return nullptr;
}

// The signal's sender may be deleted by the handler, so it is let go later.
void deleteTrayIcon(QSystemTrayIcon* icon) {
  icon->hide();
  icon->deleteLater();
}

void deliverLater(uint32_t window, uint32_t id, int message) {
  // Messages arrive through the queue, so the handler may delete the icon that sent them.
  QTimer::singleShot(0, [=] { deliverNotifyIconMessage(window, id, message); });
}

void applyTrayIcon(TrayEntry& e) {
  // An entry without a tray icon has nothing to update here; its record alone changes.
  if (!e.icon) return;
  if (e.data.flags & nifIcon) e.icon->setIcon(iconOfHandle(e.data.icon));
  if (e.data.flags & nifTip) e.icon->setToolTip(e.data.tipText());
}

void showInTray(TrayEntry& e) {
  e.icon = {new QSystemTrayIcon, deleteTrayIcon};
  // Copied for the lambda, which then needs neither the entry nor its address.
  const uint32_t window = e.data.window, id = e.data.id;
  QObject::connect(e.icon.get(), &QSystemTrayIcon::activated,
                   [window, id](QSystemTrayIcon::ActivationReason reason) {
                     switch (reason) {
                       case QSystemTrayIcon::DoubleClick:
                         deliverLater(window, id, wmLButtonDblClk);
                         break;
                       case QSystemTrayIcon::Context: deliverLater(window, id, wmRButtonUp); break;
                       // A single click is reported as press and release, in that order.
                       case QSystemTrayIcon::Trigger:
                         deliverLater(window, id, wmLButtonDown);
                         deliverLater(window, id, wmLButtonUp);
                         break;
                       case QSystemTrayIcon::MiddleClick:
                         deliverLater(window, id, wmMButtonUp);
                         break;
                       default: break;
                     }
                   });
  applyTrayIcon(e);
  e.icon->show();
}

}  // namespace

QByteArray NotifyIconData::bytes() const {
  QByteArray out;
  // Six fields of 4 bytes and the 64 of the tip make 88.
  for (uint32_t v : {size, window, id, flags, callbackMessage, icon}) putLe32(out, v);
  out.append(tip.data(), kTipBytes);
  return out;
}

void NotifyIconData::setTip(const QString& text) {
  QByteArray encoded = os::encodeCp932Lossy(text);
  if (encoded.size() > kTipBytes) {
    int cut = 0;
    // Walk whole characters so the cut never splits a double-byte one.
    while (cut < kTipBytes) {
      const int width = isLeadByte(static_cast<unsigned char>(encoded[cut])) ? 2 : 1;
      // With 63 single-byte characters before a double-byte one, 63 + 2 exceeds 64, so the cut
      // stays at 63 and the last byte is left blank.
      if (cut + width > kTipBytes) break;
      cut += width;
    }
    encoded.truncate(cut);
  }
  // Blanks first, so nothing of a longer earlier tip remains behind the new one.
  tip.fill(' ');
  std::copy(encoded.begin(), encoded.end(), tip.begin());
}

QString NotifyIconData::tipText() const {
  QByteArray raw(tip.data(), kTipBytes);
  const int nul = raw.indexOf('\0');
  // A tip that fills all 64 bytes has no NUL and is used whole.
  if (nul >= 0) raw.truncate(nul);
  while (raw.endsWith(' ')) raw.chop(1);
  return os::decodeCp932(raw);
}

bool systemTrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool waitsInPlaceOfTray(const QWidget* window) {
  for (const auto& e : entries())
    if (e->watcher && e->watcher->window() == window) return true;
  return false;
}

const NotifyIconData* notifyIconOf(uint32_t window, uint32_t id) {
  TrayEntry* e = find(window, id);
  return e ? &e->data : nullptr;
}

bool Shell_NotifyIcon(uint32_t message, const NotifyIconData& data) {
  Control* owner = controlOfHWnd(data.window);
  TrayEntry* existing = find(data.window, data.id);
  switch (message) {
    case nimAdd: {
      if (!owner || existing) return false;
      auto entry = std::make_unique<TrayEntry>();
      entry->data = data;
      if (systemTrayAvailable())
        showInTray(*entry);
      else if (owner->widget())
        entry->watcher =
            std::make_unique<MinimisedWatcher>(owner->widget()->window(), data.window, data.id);
      entries().push_back(std::move(entry));
      return true;
    }
    case nimModify:
      if (!existing) return false;
      existing->data = data;
      applyTrayIcon(*existing);
      return true;
    case nimDelete: {
      if (!existing) return false;
      auto& list = entries();
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != existing) continue;
        // Taken out of the list before it is destroyed, so that lookups made while the window
        // comes back no longer find the entry.
        std::unique_ptr<TrayEntry> gone = std::move(*it);
        list.erase(it);
        break;  // `gone` releases the icon or brings the window back
      }
      return true;
    }
    default: return false;
  }
}

bool deliverNotifyIconMessage(uint32_t window, uint32_t id, int mouseMessage) {
  TrayEntry* e = find(window, id);
  // The entry may have gone while the message was queued, and without nifMessage the record asks
  // for no callback.
  if (!e || !(e->data.flags & nifMessage)) return false;
  Control* owner = controlOfHWnd(window);
  if (!owner) return false;
  // Only the mouse-move callback reaches a control's handler; the message rides on x.
  if (e->data.callbackMessage != wmMouseMove) return false;
  owner->raiseMouseMove(0, 0, mouseMessage, 0);
  return true;
}

}  // namespace forms
