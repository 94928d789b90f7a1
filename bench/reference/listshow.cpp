// The benchmark's reference: a bare Qt program doing the work of "open this picture" that the
// start-up figures time. It looks at each entry of the picture's folder (as a file list
// showing sizes and dates must), decodes the picture and shows it in a window of the size it
// is given, the main window's, with a line of Japanese text under it.
//   quor_bench_reference PICTURE WIDTH HEIGHT
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

// The names of the folder's files, each entry looked at.
QStringList filesOf(const QString& folder) {
  QStringList names;
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  while (const dirent* d = readdir(dir)) {
    struct stat st;
    if (fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      names << QFile::decodeName(d->d_name);
  }
  closedir(dir);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) return 2;
  const QFileInfo picture(QString::fromLocal8Bit(argv[1]));
  QStringList names = filesOf(picture.path());
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), collator);
  const int at = static_cast<int>(names.indexOf(picture.fileName())) + 1;

  QWidget window;
  window.setWindowTitle(picture.fileName());
  window.resize(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
  auto* layout = new QVBoxLayout(&window);
  auto* view = new QLabel;
  view->setAlignment(Qt::AlignCenter);
  view->setPixmap(QPixmap::fromImage(QImageReader(picture.filePath()).read()));
  layout->addWidget(view, 1);
  layout->addWidget(new QLabel(QStringLiteral("%1 個のファイル中 %2 番目: %3")
                                   .arg(names.size())
                                   .arg(at)
                                   .arg(picture.fileName())));
  window.show();
  return app.exec();
}
