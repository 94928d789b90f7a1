// The benchmark's reference: a bare Qt program that lists the picture's folder, decodes the
// picture and shows it in a window, the least any viewer must do for "open this picture".
#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QFileInfo picture(QString::fromLocal8Bit(argv[1]));
  QStringList names = picture.dir().entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), collator);
  QLabel view;
  view.setWindowTitle(QStringLiteral("%1 (%2 of %3)")
                          .arg(picture.fileName())
                          .arg(names.indexOf(picture.fileName()) + 1)
                          .arg(names.size()));
  view.setPixmap(QPixmap::fromImage(QImageReader(picture.filePath()).read()));
  view.show();
  return app.exec();
}
