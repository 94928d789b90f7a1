#pragma once
// The browser control's view of the web engine. The engine lives in a module of its own that
// is loaded on the first navigation, so a start that shows no page neither maps the engine's
// libraries nor creates its drawing context.
#include <QUrl>
#include <functional>

class QWidget;

namespace forms {

class WebView {
 public:
  virtual ~WebView() = default;
  virtual QWidget* widget() = 0;
  virtual void setUrl(const QUrl& url) = 0;
  virtual QUrl url() const = 0;
  // Raised when a page has loaded.
  std::function<void()> loadFinished;
  // Raised when a document has loaded into one of the page's frames, with its address.
  std::function<void(const QUrl&)> frameLoaded;
};

// The module's one entry point: a view as a child of `parent`, owned by it.
using CreateWebView = WebView* (*)(QWidget* parent);
inline constexpr char kCreateWebViewSymbol[] = "quorCreateWebView";

}  // namespace forms
