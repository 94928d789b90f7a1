#pragma once
// Modeless windows, created anew at each opening and destroyed after they unload.
//
// A modeless window (a viewer, a tool) lives from its opening to its unloading, and the
// next opening starts from a fresh object, as the runtime's forms do. It must not be
// destroyed while one of its handlers is still on the stack: a window can be unloaded
// during a yield of its own handler (a key that closes it while a step yields, the main
// window's activation, a close box), and that handler goes on running after the yield.
//
// A ModelessSlot holds at most one open window of one kind:
//
//   forms::ModelessSlot viewer;                      // a member of the opener
//   auto& w = viewer.open<AllWindow>([&] { return std::make_unique<AllWindow>(...); });
//   w.Show();                                        // or w.Load(), as the opener needs
//   if (auto* w = viewer.get<AllWindow>()) ...;      // the open window, or nullptr
//
// open() returns the window that is open (loaded) already, else makes a new one with the
// factory. When the window unloads, the slot lets go of it at once (get() is nullptr and
// the next open() makes a new one) and destroys the object later, from the event loop, at a
// moment when no handler of any window is running: no yield (lang::DoEvents) and no nested
// event loop (a modal window, a message box, a popup menu) is active. A handler that yields
// must therefore check, after each yield, that its window is still loaded (Form::loaded())
// and stop when it is not; the object itself stays valid until the handler has returned.
// The slot destroys what it still holds when it is destroyed itself.
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/form.h"

class QTimer;

namespace forms {

class ModelessSlot {
 public:
  ModelessSlot();
  ~ModelessSlot();
  ModelessSlot(const ModelessSlot&) = delete;
  ModelessSlot& operator=(const ModelessSlot&) = delete;

  template <typename T>
  T& open(const std::function<std::unique_ptr<T>()>& make) {
    if (!current_) adopt(make());
    return static_cast<T&>(*current_);
  }
  template <typename T>
  T* get() const {
    return static_cast<T*>(current_.get());
  }
  bool isOpen() const { return current_ != nullptr; }
  // Unloaded windows whose objects still wait for destruction.
  int retiredCount() const { return static_cast<int>(retired_.size()); }

  // True when no handler can be on the stack below the caller: no yield and no nested event
  // loop is running.
  static bool idle();

 private:
  void adopt(std::unique_ptr<Form> form);
  void retire();
  void reap();
  std::unique_ptr<Form> current_;
  std::vector<std::unique_ptr<Form>> retired_;
  std::unique_ptr<QTimer> reaper_;
};

}  // namespace forms
