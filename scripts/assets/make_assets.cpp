// Draws the program folder's pictures: the tree's drive and folder images, the window and
// tray icons, and the splash picture pd1/ti.tex (a BMP with the program's name and version).
// Build and run by hand when the pictures change:
//   g++ -std=c++20 -fPIC make_assets.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_assets
//   QT_QPA_PLATFORM=offscreen ./make_assets <assets folder> <version>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

QImage folder(bool open, bool hidden) {
  QImage img = canvas(16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor body = hidden ? QColor(200, 200, 170, 150) : QColor(240, 200, 60);
  p.setPen(QColor(120, 90, 20, hidden ? 150 : 255));
  p.setBrush(body.darker(110));
  p.drawRect(QRectF(1.5, 3.5, 6, 2));
  p.setBrush(body);
  if (open) {
    QPainterPath path;
    path.moveTo(1.5, 13.5);
    path.lineTo(4.5, 6.5);
    path.lineTo(15.5, 6.5);
    path.lineTo(12.5, 13.5);
    path.closeSubpath();
    p.drawRect(QRectF(1.5, 4.5, 11, 9));
    p.drawPath(path);
  } else {
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
  }
  return img;
}

QImage drive(const QColor& color, bool disc) {
  QImage img = canvas(16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(60, 60, 60));
  if (disc) {
    p.setBrush(QColor(210, 210, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
  } else {
    p.setBrush(color);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(QColor(60, 220, 60));
    p.drawRect(QRectF(11, 8, 2, 1.5));
  }
  return img;
}

QImage appIcon() {
  QImage img = canvas(32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 32, 32);
  g.setColorAt(0, QColor(70, 130, 200));
  g.setColorAt(1, QColor(20, 60, 130));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(7, 7, 16, 16));
  p.drawLine(QPointF(19, 19), QPointF(26, 26));
  return img;
}

QImage splash(const QString& version) {
  QImage img(399, 239, QImage::Format_RGB32);  // 5985 x 3585 twips at 15 twips per pixel
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 239);
  g.setColorAt(0, QColor(40, 80, 150));
  g.setColorAt(1, QColor(10, 25, 60));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::white);
  QFont title(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
  p.setFont(title);
  p.drawText(QRect(0, 40, 399, 80), Qt::AlignCenter, QStringLiteral("Quor"));
  QFont small(QStringLiteral("DejaVu Sans"), 11);
  p.setFont(small);
  p.drawText(QRect(0, 120, 399, 30), Qt::AlignCenter, QStringLiteral("Version ") + version);
  p.drawImage(QRect(183, 160, 32, 32), appIcon());
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  const QString version = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("0.1.0");
  QDir().mkpath(out + QStringLiteral("/pd1"));
  QDir().mkpath(out + QStringLiteral("/images"));
  // Tree images by position: 1 folder, 2 optical drive, 3 open folder, 4 removable or network
  // drive, 5 fixed drive, 6 hidden folder, 7 hidden folder open.
  folder(false, false).save(out + QStringLiteral("/images/tree1.png"));
  drive(QColor(200, 200, 200), true).save(out + QStringLiteral("/images/tree2.png"));
  folder(true, false).save(out + QStringLiteral("/images/tree3.png"));
  drive(QColor(230, 180, 120), false).save(out + QStringLiteral("/images/tree4.png"));
  drive(QColor(170, 170, 180), false).save(out + QStringLiteral("/images/tree5.png"));
  folder(false, true).save(out + QStringLiteral("/images/tree6.png"));
  folder(true, true).save(out + QStringLiteral("/images/tree7.png"));
  appIcon().save(out + QStringLiteral("/images/quor.png"));
  splash(version).save(out + QStringLiteral("/pd1/ti.tex"), "BMP");
  return 0;
}
