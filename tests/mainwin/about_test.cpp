#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "dialogs/vrform.h"
#include "mainwin_fixture.h"

namespace {

class AboutTest : public MainWindowTest {
 protected:
  void writeSplash(QColor colour) { writeSplash(colour, drives_.home()); }
  void writeSplash(QColor colour, const QString& folder) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    QDir().mkpath(folder + "/pd1");
    QFile f(folder + "/pd1/ti.tex");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Opens the About box, runs `act` while it is shown; whether it was still open after.
  bool openAbout(const std::function<void(quor::VrForm&)>& act) {
    bool stillOpen = true;
    forms::setModalHook([&](forms::Form& form) {
      auto& about = static_cast<quor::VrForm&>(form);
      act(about);
      stillOpen = about.loaded();
    });
    window().ver_Click();
    forms::setModalHook(nullptr);
    return stillOpen;
  }
};

}  // namespace

TEST_F(AboutTest, OpensCentredWithThePictureAsTheFileHoldsItNow) {
  writeSplash(Qt::red);
  window();
  QRgb shown = 0;
  EXPECT_FALSE(openAbout([&](quor::VrForm& about) {
    const int left = static_cast<int>(std::lround(forms::Screen::Width())) / 2 -
                     static_cast<int>(std::lround(about.Width())) / 2;
    EXPECT_NEAR(about.Left(), left, forms::Screen::TwipsPerPixelX());
    EXPECT_NEAR(about.ScaleWidth(), 6000, forms::Screen::TwipsPerPixelX());
    EXPECT_NEAR(about.ScaleHeight(), 3555, forms::Screen::TwipsPerPixelY());
    // The picture carries the name and version; the labels would say them twice.
    EXPECT_FALSE(about.Label2.Visible());
    EXPECT_FALSE(about.Label3.Visible());
    shown = about.Surface.snapshot().pixel(5, 5);
    QTest::mouseClick(about.Surface.widget(), Qt::LeftButton, {}, QPoint(100, 20));
  }));
  EXPECT_EQ(shown, qRgb(255, 0, 0));

  writeSplash(Qt::blue);
  EXPECT_FALSE(openAbout([&](quor::VrForm& about) {
    shown = about.Surface.snapshot().pixel(5, 5);
    QTest::mouseClick(about.Surface.widget(), Qt::LeftButton, {}, QPoint(300, 200));
  }));
  EXPECT_EQ(shown, qRgb(0, 0, 255));
}

// A new program folder holds none of the program's files: they come from the build.
TEST_F(AboutTest, ThePictureComesFromTheBuildWhateverTheProgramFolder) {
  const QString build = drives_.root() + "/build";
  writeSplash(Qt::green, build);
  qputenv("QUOR_ASSETS_DIR", build.toLocal8Bit());
  window();
  QRgb shown = 0;
  openAbout([&](quor::VrForm& about) {
    shown = about.Surface.snapshot().pixel(5, 5);
    about.Unload();
  });
  qunsetenv("QUOR_ASSETS_DIR");
  EXPECT_EQ(shown, qRgb(0, 255, 0));
  EXPECT_FALSE(QFileInfo::exists(drives_.home() + "/pd1"));
}

TEST_F(AboutTest, WithoutItsPictureItStillOpensAndClosesByAClick) {
  window();
  QFile::remove(drives_.home() + "/pd1/ti.tex");
  bool empty = false;
  EXPECT_FALSE(openAbout([&](quor::VrForm& about) {
    empty = about.Surface.Picture().isNull();
    // Without the picture the labels tell what the box is about.
    EXPECT_TRUE(about.Label2.Visible());
    EXPECT_EQ(about.Label3.Caption(), "Version " QUOR_VERSION);
    QTest::mouseClick(about.Label2.widget(), Qt::LeftButton, {}, QPoint(3, 3));
  }));
  EXPECT_TRUE(empty);
  // The icon closes it as well.
  EXPECT_FALSE(openAbout([&](quor::VrForm& about) {
    QTest::mouseClick(about.Image1.widget(), Qt::LeftButton, {}, QPoint(3, 3));
  }));
  // The tray menu's command opens the same box.
  forms::setModalHook([&](forms::Form& form) {
    EXPECT_NE(dynamic_cast<quor::VrForm*>(&form), nullptr);
    form.Unload();
  });
  window().VrIOnfo_Click();
  forms::setModalHook(nullptr);
}
