// A small window that drags the files named on its command line as file URLs, as a file
// manager does, once a mouse button is pressed on it; the end-to-end tests drive it with
// real pointer events.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QStringList files) : files_(std::move(files)) {
    setWindowTitle(QStringLiteral("quor-test-dragsource"));
    resize(120, 80);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& f : files_) urls << QUrl::fromLocalFile(f);
    mime->setUrls(urls);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
  }

 private:
  QStringList files_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DragSource source(app.arguments().mid(1));
  source.move(1100, 900);
  source.show();
  return app.exec();
}
