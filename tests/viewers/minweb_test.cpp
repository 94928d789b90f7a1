/*
 * Drives the small browser window through its widgets: one test checks the smallest size and the
 * layout derived from the window's size, the other enters a file address and follows a redirect to
 * its end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrl>

#include "support/qstring_printer.h"
#include "support/temp_drives.h"
#include "viewers/minweb.h"

TEST(MiniWebBrowser, SnapsBackToItsSmallestSizeAndLaysOut) {
  quor::MinWeb web;
  web.Show();
  EXPECT_EQ(web.Text1.Text(), "Text1");
  // Sizes land on whole pixels (15 twips).
  web.setWidth(1000);
  EXPECT_NEAR(web.Width(), 1600, 15);
  web.setHeight(800);
  EXPECT_NEAR(web.Height(), 1200, 15);
  // Both sizes are multiples of 15 (267 by 200 pixels), so the checks below can be exact: the page
  // is 4005 - 180 = 3825 wide.
  web.Move(web.Left(), web.Top(), 4005, 3000);
  EXPECT_EQ(web.Web.Top(), web.Text1.Height());
  EXPECT_EQ(web.Web.Height(), web.Height() - web.Web.Top() - 300);
  EXPECT_EQ(web.Web.Width(), web.Width() - 180);
  EXPECT_EQ(web.Text1.Width(), web.Width() - 420);
}

TEST(MiniWebBrowser, EnterLoadsTheTypedAddressAndEchoesTheOneReached) {
  testing_support::TempDrives drives;
  // The page sends the browser on to another one: the box shows where it arrived.
  drives.write(
      u'c', "start.html",
      "<html><head><meta http-equiv=\"refresh\" content=\"0; url=end.html\"></head></html>");
  drives.write(u'c', "end.html", "<html><body>end</body></html>");
  quor::MinWeb web;
  web.Show();
  QApplication::setActiveWindow(web.window());
  web.Text1.widget()->setFocus();
  web.Text1.setText(QUrl::fromLocalFile(drives.host(u'c', "start.html")).toString());
  QTest::keyClick(web.Text1.widget(), Qt::Key_A);  // other keys only edit
  EXPECT_FALSE(web.Web.engineCreated());
  // The A keystroke may have edited the box, so the address is set again before Enter.
  web.Text1.setText(QUrl::fromLocalFile(drives.host(u'c', "start.html")).toString());
  QTest::keyClick(web.Text1.widget(), Qt::Key_Return);
  const QString end = QUrl::fromLocalFile(drives.host(u'c', "end.html")).toString();
  // Waiting this way keeps events running, which the load and redirect need, and stops once the
  // box matches.
  ASSERT_TRUE(QTest::qWaitFor([&] { return web.Text1.Text() == end; }, 30000))
      << web.Text1.Text().toStdString();
}
