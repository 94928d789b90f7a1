// The web engine module: the only code that links the engine.
#include <QRandomGenerator>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/forms/webview.h"

// The engine's own set-up of its shared drawing context. Linked into a program it runs when
// the application object is made; loaded later, as here, it must be called before the first
// view.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

const QString kFrameScriptName = QStringLiteral("quor-frame-reports");

// A page that hears of the documents loaded into its frames. The engine tells of the top
// page's loads only; a script in every frame writes its frame's address to the console. The
// script runs in the isolated world of the program's own scripts, and its lines carry a
// token made for this page: the page's own scripts can neither read the token nor write into
// that world, so a line with it comes from the script. Only the address crosses.
class FramePage : public QWebEnginePage {
 public:
  explicit FramePage(QObject* parent) : QWebEnginePage(parent), token_(makeToken()) {
    QWebEngineScript script;
    script.setName(kFrameScriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral("if (window !== window.top) console.log('%1 ' + "
                                        "String(window.location.href));")
                             .arg(token_));
    scripts().insert(script);
  }
  std::function<void(const QUrl&)> frameLoaded;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override {
    const QString prefix = token_ + u' ';
    if (source != QStringLiteral("userscript:") + kFrameScriptName || !message.startsWith(prefix)) {
      QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
      return;
    }
    const QUrl url(message.mid(prefix.size()), QUrl::StrictMode);
    if (url.isValid() && frameLoaded) frameLoaded(url);
  }

 private:
  static QString makeToken() {
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QString::number(bits[0], 16) + QString::number(bits[1], 16);
  }
  const QString token_;
};

class EngineView : public forms::WebView {
 public:
  explicit EngineView(QWidget* parent) : view_(new QWebEngineView(parent)) {
    auto* page = new FramePage(view_);
    page->frameLoaded = [this](const QUrl& url) {
      if (frameLoaded) frameLoaded(url);
    };
    view_->setPage(page);
    QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool) {
      if (loadFinished) loadFinished();
    });
    // The view is owned by its parent widget; this record goes with it.
    QObject::connect(view_, &QObject::destroyed, [this] { delete this; });
  }
  QWidget* widget() override { return view_; }
  void setUrl(const QUrl& url) override { view_->setUrl(url); }
  QUrl url() const override { return view_->url(); }

 private:
  QWebEngineView* view_;
};

}  // namespace

extern "C" Q_DECL_EXPORT forms::WebView* quorCreateWebView(QWidget* parent) {
  static const bool ready = [] {
    QtWebEngineCore::initialize();
    // Pages are asked for in Japanese, whatever the user's locale.
    QWebEngineProfile::defaultProfile()->setHttpAcceptLanguage(QStringLiteral("ja"));
    return true;
  }();
  (void)ready;
  return new EngineView(parent);
}
