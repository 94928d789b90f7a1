// The real program shows a page under the HTML filter: the web engine, which a start does
// not load, comes in when the first page is shown, and speaks Japanese whatever the locale.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dialog_driving.h"

namespace {

// A point of the screenshot drawn in the colour; (-1, -1) when none is.
QPoint pointOf(const QImage& shot, QRgb colour) {
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4)
      if (shot.pixel(x, y) == colour) return {x, y};
  return {-1, -1};
}

}  // namespace

TEST(EndToEnd, AnHtmlFileIsShownThroughTheEngineLoadedOnDemand) {
  QTemporaryDir root;
  e2e::writeFile(root.path() + "/c/web/page.html",
                 "<html><body style='background:#ff00ff'><h1>page</h1></body></html>");
  e2e::writeFile(root.path() + "/home/imvsys.ini",
                 "LastPath=c:\\web\r\nWisndowStatas=0\r\nLeft=1500\r\nTop=1200\r\nWidth=9600\r\n"
                 "Height=8400\r\nLastFileList=0\r\nLastFilter=9\r\n");
  e2e::QuorSession quor(root);
  ASSERT_TRUE(quor.start("c=" + root.path() + "/c")) << quor.output().toStdString();
  EXPECT_TRUE(
      e2e::waitUntil([&] { return e2e::pixelsOf(quor.screenshot(), qRgb(255, 0, 255)) >= 10000; }));
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    quor.screenshot().save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/web_page.png");

  // A right click on the page: the engine's menu in Japanese.
  ASSERT_TRUE(quor.waitForStartup());
  const QPoint page = pointOf(quor.screenshot(), qRgb(255, 0, 255));
  ASSERT_GE(page.x(), 0);
  e2e::clickIn(quor.windowId(), page.x(), page.y(), 3);
  ASSERT_TRUE(e2e::waitUntil([&] { return quor.texts().contains(QStringLiteral("popup\tQMenu")); }))
      << quor.texts().join('\n').toStdString();
  const QStringList shown = quor.texts();
  EXPECT_TRUE(shown.contains(QStringLiteral("menu\t戻る"))) << shown.join('\n').toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("menu\t再読み込み"))) << shown.join('\n').toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("menu\tBack")));
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    quor.screenshot().save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/web_menu.png");
  e2e::xdotool({"key", "Escape"});
}
