#include "platform/forms/application.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>
#include <new>

#include "platform/forms/prompter.h"
#include "platform/lang/error.h"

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

// The runtime's number and description of an error that escaped.
std::pair<int, QString> describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const lang::Error& e) {
    return {e.number(), e.description()};
  } catch (const std::bad_alloc&) {
    return {lang::errOutOfMemory, lang::errorText(lang::errOutOfMemory)};
  } catch (const std::exception& e) {
    return {lang::errInternal, QString::fromLocal8Bit(e.what())};
  } catch (...) {
    return {lang::errInternal, lang::errorText(lang::errInternal)};
  }
}

}  // namespace

void reportUnexpectedError(std::exception_ptr error) {
  static bool showing = false;
  if (showing) return;
  showing = true;
  const auto [number, description] = describe(error);
  try {
    MsgBox(QStringLiteral("実行時エラー '%1':\r\n\r\n").arg(number) + description,
           vbOKOnly | vbCritical);
  } catch (...) {
    // The box itself failed (a test's script ran out): nothing more can be told.
  }
  showing = false;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportUnexpectedError(std::current_exception());
    return true;
  }
}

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
