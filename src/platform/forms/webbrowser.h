#pragma once
// The browser control: the web engine is loaded and created on the first navigation to a real
// address, so that starting the program does not pay for it.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/webview.h"

namespace forms {

class WebBrowser : public Control {
 public:
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  // Navigates to an address or a drive path; "" shows an empty page.
  void Navigate(const QString& address);
  QString LocationURL() const { return location_; }
  bool engineCreated() const { return viewWidget_ != nullptr; }
  // Raised with the address of each completed navigation: the top page's and its frames'.
  std::function<void(const QString& url)> NavigateComplete2;

 private:
  bool ensureEngine();
  WebView* view_ = nullptr;  // lives as long as viewWidget_
  QPointer<QWidget> viewWidget_;
  QString location_;
};

// Chromium's sandbox cannot start as root; the flag is passed only then. Call before the
// application object is made.
void prepareWebEngineArguments(int& argc, char**& argv);

}  // namespace forms
