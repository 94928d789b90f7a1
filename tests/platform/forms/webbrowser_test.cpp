/*
 * Loads a page from a temporary drive and checks that the engine starts with the first real
 * address and that completion reports the same URL as LocationURL.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/webbrowser.h"
#include "support/temp_drives.h"

TEST(WebBrowser, NavigatesToADrivePathAndReportsCompletion) {
  testing_support::TempDrives drives;
  drives.write(u'c', "page.html", "<html><body><p>hello</p></body></html>");
  forms::Form form;
  forms::WebBrowser browser;
  browser.create(form, 0, 0, 3000, 2000);
  browser.Navigate(QString());
  EXPECT_FALSE(browser.engineCreated());  // an empty address does not start the engine
  QStringList reached;
  browser.NavigateComplete2 = [&](const QString& url) { reached << url; };
  form.Show();
  browser.Navigate("c:\\page.html");
  EXPECT_TRUE(browser.engineCreated());
  // Loading goes on in the event loop, which qWaitFor keeps running until the handler has stored a
  // URL or 30 seconds have passed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reached.isEmpty(); }, 30000));
  EXPECT_TRUE(reached.first().endsWith("/page.html")) << reached.first().toStdString();
  EXPECT_EQ(browser.LocationURL(), reached.first());
}
