#pragma once
// The main window on a folder of pictures with coloured quadrants and two texts, and the
// viewer windows it opens.
#include <QImage>
#include <QPainter>

#include "../mainwin/mainwin_fixture.h"
#include "core/navigation.h"
#include "viewers/allwindow.h"
#include "viewers/form3.h"
#include "viewers/miniwindow.h"

class ViewerTest : public MainWindowTest {
 protected:
  // Four quadrants in their own colours, so a copy shows which picture it is.
  static QImage quadrants(int w, int h, QColor tl, QColor tr = Qt::black, QColor bl = Qt::black,
                          QColor br = Qt::black) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, tl);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, tr);
    p.fillRect(0, h / 2, w / 2, h - h / 2, bl);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, br);
    return img;
  }
  void writePicture(const QString& relative, const QImage& image) {
    drives_.mkdir(u'c', "pics");
    image.save(drives_.host(u'c', relative), "BMP");
  }
  // a.bmp red 320x200, b.bmp green 2000x300, c.bmp blue 300x2000, in c:\pics.
  quor::Form1& picturesWindow() {
    writePicture("pics/a.bmp", quadrants(320, 200, Qt::red));
    writePicture("pics/b.bmp", quadrants(2000, 300, Qt::green));
    writePicture("pics/c.bmp", quadrants(300, 2000, Qt::blue));
    quor::Form1& f = window();
    f.Combo1.setListIndex(0);  // all pictures
    quor::GoPath(f, "c:\\pics");
    return f;
  }
  quor::AllWindow* viewer() { return window().AllWindowSlot.get<quor::AllWindow>(); }
  quor::MiniWindow* mini() { return window().MiniWindowSlot.get<quor::MiniWindow>(); }
  // The colour of the top-left quadrant the main window shows.
  QColor shownColour() {
    const auto* img = window().MP.Picture().bitmap();
    return img ? img->pixelColor(1, 1) : QColor();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QTest::qWait(5);
      QCoreApplication::processEvents();
    }
  }
};
