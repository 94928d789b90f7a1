// The web engine module: the only code that links the engine.
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/forms/webview.h"

// The engine's own set-up of its shared drawing context. Linked into a program it runs when
// the application object is made; loaded later, as here, it must be called before the first
// view.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

class EngineView : public forms::WebView {
 public:
  explicit EngineView(QWidget* parent) : view_(new QWebEngineView(parent)) {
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
