#include "platform/forms/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"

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

namespace {

std::atomic<bool> ending{false};

// What runs after End is only the unwinding of the handler below it and the libraries'
// teardown; neither may keep the process alive.
constexpr auto kEndDeadline = std::chrono::seconds(3);

void armEndDeadline() {
  std::thread([] {
    std::this_thread::sleep_for(kEndDeadline);
    std::fflush(nullptr);
    std::_Exit(0);
  }).detach();
}

}  // namespace

bool Ending() { return ending; }

void End() {
  if (endHook()) {
    endHook()();
    return;
  }
  if (ending.exchange(true)) return;
  armEndDeadline();
  // The loops are told first, so a loop that a hidden window's handler would enter returns
  // at once; then the windows disappear.
  QCoreApplication::exit(0);
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
}

namespace {

// Window repaints arrive as update requests posted to the top-level widgets. Inside a
// DoEvents one is let through at most once per frame; the others are posted again when the
// frame is over, so nothing is lost and every window still shows its latest state.
class PaintThrottle : public QObject {
 public:
  PaintThrottle() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { repostHeld(); });
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || lang::yieldDepth() == 0 ||
        !watched->isWidgetType())
      return false;
    if (lastPaint_.isValid() && lastPaint_.elapsed() < kFrameMs) {
      auto* w = static_cast<QWidget*>(watched);
      if (std::find(held_.begin(), held_.end(), w) == held_.end()) held_.emplace_back(w);
      if (!timer_.isActive()) timer_.start(static_cast<int>(kFrameMs - lastPaint_.elapsed()));
      return true;
    }
    lastPaint_.restart();
    return false;
  }

 private:
  static constexpr qint64 kFrameMs = 16;
  void repostHeld() {
    for (const QPointer<QWidget>& w : std::exchange(held_, {}))
      if (w)
        QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
  QElapsedTimer lastPaint_;
  QTimer timer_;
  std::vector<QPointer<QWidget>> held_;
};

}  // namespace

void installPaintThrottle() {
  static PaintThrottle* throttle = nullptr;
  if (throttle || !qApp) return;
  throttle = new PaintThrottle;
  throttle->setParent(qApp);
  qApp->installEventFilter(throttle);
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
