#include "platform/forms/modeless.h"

#include <QThread>
#include <QTimer>

#include "platform/lang/events.h"

namespace forms {

ModelessSlot::ModelessSlot() : reaper_(std::make_unique<QTimer>()) {
  reaper_->setSingleShot(true);
  QObject::connect(reaper_.get(), &QTimer::timeout, [this] { reap(); });
}

ModelessSlot::~ModelessSlot() {
  reaper_->stop();
  if (current_) current_->Unloaded = nullptr;
}

bool ModelessSlot::idle() {
  // The application's own loop counts one level; tests that run events by hand count none.
  return lang::yieldDepth() == 0 && QThread::currentThread()->loopLevel() <= 1;
}

void ModelessSlot::adopt(std::unique_ptr<Form> form) {
  current_ = std::move(form);
  current_->Unloaded = [this] { retire(); };
}

void ModelessSlot::retire() {
  if (!current_) return;
  current_->Unloaded = nullptr;
  retired_.push_back(std::move(current_));
  reaper_->start(0);
}

void ModelessSlot::reap() {
  if (!idle()) {
    reaper_->start(20);  // a handler may still be running below a yield: look again later
    return;
  }
  // Destroying a window may retire another one (a window that owned it); collect again.
  std::vector<std::unique_ptr<Form>> done;
  done.swap(retired_);
  done.clear();
}

}  // namespace forms
