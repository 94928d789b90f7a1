#pragma once
// The browser control: the web engine is created on the first navigation to a real address,
// so that starting the program does not pay for it.
#include <functional>

#include "platform/forms/control.h"

class QWebEngineView;

namespace forms {

class WebBrowser : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  // Navigates to an address or a drive path; "" shows an empty page.
  void Navigate(const QString& address);
  QString LocationURL() const { return location_; }
  bool engineCreated() const { return view_ != nullptr; }
  std::function<void(const QString& url)> NavigateComplete2;

 private:
  void ensureEngine();
  QWebEngineView* view_ = nullptr;
  QString location_;
};

// Chromium's sandbox cannot start as root; the flag is passed only then.
void prepareWebEngineArguments(int& argc, char**& argv);

}  // namespace forms
