#include "platform/forms/webbrowser.h"

#include <unistd.h>

#include <QUrl>
#include <QVBoxLayout>

#include "platform/forms/modules.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace forms {

void WebBrowser::create(Container& parent, double left, double top, double width, double height,
                        bool visible) {
  auto* host = new QWidget;
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  attach(parent, host, left, top, width, height, visible);
}

namespace {

// The engine module: beside the program, else where the build put it.
CreateWebView webViewFactory() {
  static const auto create = reinterpret_cast<CreateWebView>(resolveModuleSymbol(
      QStringLiteral("libquor_webview.so"), QUOR_WEBVIEW_MODULE, kCreateWebViewSymbol));
  return create;
}

}  // namespace

bool WebBrowser::ensureEngine() {
  if (viewWidget_) return true;
  const CreateWebView create = webViewFactory();
  if (!create) return false;
  view_ = create(widget_);
  viewWidget_ = view_->widget();
  widget_->layout()->addWidget(viewWidget_);
  view_->loadFinished = [this] {
    location_ = view_->url().toString();
    if (NavigateComplete2) NavigateComplete2(location_);
  };
  // A frame's navigation is told as the top page's is; the browser's own address stays the
  // top page's.
  view_->frameLoaded = [this](const QUrl& url) {
    if (NavigateComplete2) NavigateComplete2(url.toString());
  };
  return true;
}

void WebBrowser::Navigate(const QString& address) {
  if (address.isEmpty()) {
    location_.clear();
    if (viewWidget_) view_->setUrl(QUrl(QStringLiteral("about:blank")));
    return;
  }
  if (!ensureEngine()) return;
  QUrl url;
  if (os::parseDrivePath(address)) {
    try {
      url = os::hostFileUrl(os::toHostPath(address));
    } catch (...) {
      url = QUrl(QStringLiteral("about:blank"));
    }
  } else {
    url = QUrl::fromUserInput(address);
  }
  view_->setUrl(url);
}

void prepareWebEngineArguments(int& /*argc*/, char**& /*argv*/) {
  // The engine's shared drawing context is not asked for here: it would be made at every
  // start. The engine module makes it when it is first loaded.
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (geteuid() == 0 && !flags.contains("--no-sandbox")) flags += " --no-sandbox";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !flags.contains("--disable-gpu"))
    flags += " --disable-gpu";
  // The engine's own texts (error pages) are Japanese whatever the user's locale.
  if (!flags.contains("--lang=")) flags += " --lang=ja";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

}  // namespace forms
