// The real program's mini web browser: it stays where it was put, and active, when the web
// engine comes in with the first page, and its address box follows navigations inside a frame
// too. The pages are local files: no network is needed.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>

#include "session.h"

namespace {

using e2e::xdotool;

// A picture of a window ("0": the whole screen).
void saveShot(const QString& window, const QString& name) {
  if (qEnvironmentVariableIsSet("QUOR_E2E_SHOTS"))
    e2e::QuorSession::grabWindow(window).save(qEnvironmentVariable("QUOR_E2E_SHOTS") + "/" + name +
                                              ".png");
}

// The browser window once its picture holds the colour; "" when it did not come. The engine
// may make the window anew when it starts, so the window is looked for again each time.
QString browserShowing(QRgb colour) {
  QString shown;
  e2e::waitUntil([&] {
    shown = e2e::waitForWindow("^ミニマムWebブラウザー$", 1000);
    return !shown.isEmpty() && e2e::pixelsOf(e2e::QuorSession::grabWindow(shown), colour) > 4000;
  });
  return shown;
}

class MiniWebEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString web = root_.path() + "/web/";
    // The top page holds a frame over most of it; the frame's page is one large link.
    e2e::writeFile(web + "top.html",
                   "<html><body style='margin:0;background:#ffff00'>"
                   "<iframe src='one.html' style='border:0;width:100%;height:90vh'></iframe>"
                   "</body></html>");
    e2e::writeFile(web + "one.html",
                   "<html><body style='margin:0'><a href='two.html' style='display:block;"
                   "width:100%;height:100vh;background:#00ff00'>two</a></body></html>");
    e2e::writeFile(web + "two.html",
                   "<html><body style='margin:0;background:#ff00ff'>two</body></html>");
    e2e::writeFile(root_.path() + "/c/a.txt", "text\r\n");
    e2e::writeFile(root_.path() + "/home/imvsys.ini",
                   "LastPath=c:\\\r\nWisndowStatas=0\r\nLeft=300\r\nTop=300\r\nWidth=9600\r\n"
                   "Height=8400\r\nLastFileList=0\r\nLastFilter=0\r\n");
    ASSERT_TRUE(quor_.start("c=" + root_.path() + "/c")) << quor_.output().toStdString();
    ASSERT_TRUE(quor_.waitForStartup());
  }
  QString url(const QString& page) const {
    return QUrl::fromLocalFile(root_.path() + "/web/" + page).toString();
  }
  // 表示 → ミニマムWebブラウザ(Powered By IE), the menu's fourth item.
  QString openBrowser() {
    quor_.key("alt+v");
    quor_.sync();
    xdotool({"key", "Down", "Down", "Down", "Return"});
    return e2e::waitForWindow("^ミニマムWebブラウザー$");
  }
  // Types an address into the address box and presses Enter.
  void go(const QString& browser, const QString& address) {
    xdotool({"mousemove", "--window", browser, "80", "6", "click", "1"});
    quor_.sync();
    xdotool({"key", "ctrl+a", "BackSpace"});
    xdotool({"type", address});
    xdotool({"key", "Return"});
  }
  QTemporaryDir root_;
  e2e::QuorSession quor_{root_};
};

}  // namespace

// The engine's first page neither moves the window nor takes its focus: it stays where it
// was put, and what the user types goes on into its address box.
TEST_F(MiniWebEndToEnd, BrowserGeometryAndFocusStayAsTheyWereWhenTheFirstPageLoads) {
  const QString browser = openBrowser();
  ASSERT_FALSE(browser.isEmpty());
  xdotool({"windowmove", browser, "400", "300"});
  QRect placed;
  ASSERT_TRUE(e2e::waitUntil([&] {
    placed = e2e::frameGeometry(browser);
    return std::abs(placed.x() - 400) <= 10 && std::abs(placed.y() - 300) <= 40;
  })) << e2e::frameGeometry(browser).x()
      << "," << e2e::frameGeometry(browser).y();
  go(browser, url("two.html"));
  ASSERT_TRUE(quor_.waitForText(url("two.html")));
  const QString shown = browserShowing(qRgb(255, 0, 255));
  ASSERT_FALSE(shown.isEmpty());
  saveShot("0", "miniweb_first_page");  // the whole screen
  const QRect now = e2e::frameGeometry(shown);
  EXPECT_EQ(now.topLeft(), placed.topLeft())
      << now.x() << "," << now.y() << " placed at " << placed.x() << "," << placed.y();
  xdotool({"type", "?q"});
  EXPECT_TRUE(quor_.waitForText(url("two.html") + "?q")) << quor_.texts().join("\n").toStdString();
}

// A navigation inside a frame is echoed as well as the top page's.
TEST_F(MiniWebEndToEnd, TheAddressBoxFollowsANavigationInsideAFrame) {
  const QString browser = openBrowser();
  ASSERT_FALSE(browser.isEmpty());
  go(browser, url("top.html"));
  ASSERT_TRUE(quor_.waitForText(url("top.html")));
  const QString shown = browserShowing(qRgb(0, 255, 0));
  ASSERT_FALSE(shown.isEmpty());
  // A click on the frame's link: the frame goes to the next page, the top page stays.
  xdotool({"mousemove", "--window", shown, "60", "60", "click", "1"});
  EXPECT_TRUE(quor_.waitForText(url("two.html"))) << quor_.texts().join("\n").toStdString();
  const QString navigated = browserShowing(qRgb(255, 0, 255));
  EXPECT_FALSE(navigated.isEmpty());
  saveShot(navigated, "miniweb_frame_navigated");
}
