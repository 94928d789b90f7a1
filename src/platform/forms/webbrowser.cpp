#include "platform/forms/webbrowser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "platform/os/paths.h"

namespace forms {

void WebBrowser::create(Container& parent, double left, double top, double width, double height,
                        bool visible) {
  auto* host = new QWidget;
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  attach(parent, host, left, top, width, height, visible);
}

void WebBrowser::ensureEngine() {
  if (view_) return;
  view_ = new QWebEngineView(widget_);
  widget_->layout()->addWidget(view_);
  QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool) {
    location_ = view_->url().toString();
    if (NavigateComplete2) NavigateComplete2(location_);
  });
}

void WebBrowser::Navigate(const QString& address) {
  if (address.isEmpty()) {
    location_.clear();
    if (view_) view_->setUrl(QUrl(QStringLiteral("about:blank")));
    return;
  }
  ensureEngine();
  QUrl url;
  if (os::parseDrivePath(address)) {
    try {
      url = QUrl::fromLocalFile(os::toHostPath(address));
    } catch (...) {
      url = QUrl(QStringLiteral("about:blank"));
    }
  } else {
    url = QUrl::fromUserInput(address);
  }
  view_->setUrl(url);
}

void prepareWebEngineArguments(int& /*argc*/, char**& /*argv*/) {
  // The web engine shares its drawing contexts; this must be set before the application.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (geteuid() == 0 && !flags.contains("--no-sandbox")) flags += " --no-sandbox";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !flags.contains("--disable-gpu"))
    flags += " --disable-gpu";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

}  // namespace forms
