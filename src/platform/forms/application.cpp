#include "platform/forms/application.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

namespace forms {

namespace {

EndHook& endHook() {
  static EndHook hook;
  return hook;
}

std::function<bool()>& sessionHandler() {
  static std::function<bool()> handler;
  return handler;
}

}  // namespace

void setEndHook(EndHook hook) { endHook() = std::move(hook); }

void End() {
  if (endHook()) {
    endHook()();
    return;
  }
  // Windows disappear at once; the loops (nested ones included) stop.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(0);
}

void Beep() { QApplication::beep(); }

void setSessionEndHandler(std::function<bool()> handler) {
  const bool first = !sessionHandler();
  sessionHandler() = std::move(handler);
  if (!first || !qApp) return;
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
    if (!sessionHandler() || !manager.allowsInteraction()) return;
    if (!sessionHandler()()) manager.cancel();
    manager.release();
  });
}

}  // namespace forms
