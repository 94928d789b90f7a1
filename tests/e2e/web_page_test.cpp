// The real program shows a page under the HTML filter: the web engine, which a start does
// not load, comes in when the first page is shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "session.h"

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
}
