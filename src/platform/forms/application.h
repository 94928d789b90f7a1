#pragma once
// The process as the runtime sees it: ending it (End), the system's beep, and the desktop
// session ending.
#include <QApplication>
#include <exception>
#include <functional>

namespace forms {

// The application object. Every event reaches the program's handlers through its notify, the
// one place where an error that escaped a handler is caught: the runtime's error box tells
// of it and the program goes on with the next event.
class Application : public QApplication {
 public:
  // Menus stay in their windows: a desktop's global menu would take them out of the form they
  // were designed for, and asking the session bus for one costs every start a wait.
  Application(int& argc, char** argv) : QApplication(argc, argv) {
    setAttribute(Qt::AA_DontUseNativeMenuBar);
  }
  bool notify(QObject* receiver, QEvent* event) override;
};

// The runtime's box for an error no handler dealt with: "実行時エラー 'N':" and its
// description. Boxes for errors raised while one is open are not stacked on it.
void reportUnexpectedError(std::exception_ptr error);

// Ends the process: every window closes with it and no form's closing handler runs. Every
// event loop, nested ones included, stops as soon as the running handler returns, and one
// entered later returns at once. Whatever still runs then (a handler that goes on yielding,
// the web engine's own ending while it starts a helper process) has a short deadline, after
// which the process ends regardless. Tests install a hook in its place.
void End();
using EndHook = std::function<void()>;
void setEndHook(EndHook hook);
// True once End has run: a program that ended during its start does not enter its loop.
bool Ending();

// Holds the repaints that a DoEvents would run to about one per frame (16 ms); a held
// repaint is delivered at the next frame. Installed once, by the first form.
void installPaintThrottle();

// The system beep.
void Beep();

// Runs when the desktop session ends; returning false asks the session to stay (the user
// cancelled the closing).
void setSessionEndHandler(std::function<bool()> handler);

}  // namespace forms
