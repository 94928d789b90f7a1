// The task tray: going there, the icon's messages, coming back, and the start in the tray.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "platform/forms/handles.h"
#include "platform/os/codec.h"
#include "platform/os/registry.h"
#include "startup_fixture.h"

namespace {

class TrayTest : public StartupTest {
 protected:
  void SetUp() override {
    // The window's icon, as the program folder holds it.
    QDir().mkpath(drives_.home() + "/images");
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    icon.save(drives_.home() + "/images/quor.png");
  }
  const forms::NotifyIconData* icon() {
    return forms::notifyIconOf(window().TrayIconData.window, 0);
  }
  QString savedLine(const QString& key) const {
    for (const QString& line : quor::splitSettingsLines(programFile("imvsys.ini")))
      if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return "<none>";
  }
  void deliver(int message) {
    window().nICO_MouseMove(0, 0, message * forms::Screen::TwipsPerPixelX(), 0);
  }
};

TEST_F(TrayTest, TheTrayCommandFillsTheRecordAndAddsTheIcon) {
  quor::Form1& f = window();
  f.taskTin_Click();
  EXPECT_TRUE(shared_.TaskStart);
  // No tray here: the window waits minimised in its place, and counts as hidden as it was.
  EXPECT_TRUE(f.window()->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(f.WindowState(), forms::vbNormal);
  ASSERT_NE(icon(), nullptr);
  const QByteArray bytes = icon()->bytes();
  ASSERT_EQ(bytes.size(), 88);
  EXPECT_EQ(bytes.left(4), QByteArray("\x58\0\0\0", 4));
  EXPECT_EQ(icon()->window, forms::hWndOf(f.nICO));
  EXPECT_EQ(icon()->id, 0u);
  EXPECT_EQ(icon()->flags, 7u);
  EXPECT_EQ(icon()->callbackMessage, 0x200u);
  EXPECT_NE(icon()->icon, 0u);
  EXPECT_EQ(forms::iconOfHandle(icon()->icon).cacheKey(), f.Icon().cacheKey());
  EXPECT_EQ(bytes.mid(24), os::encodeCp932Lossy(f.Caption()).leftJustified(64, ' '));
}

TEST_F(TrayTest, OnlyTheDoubleClickBringsTheWindowBack) {
  quor::Form1& f = window();
  f.taskTin_Click();
  for (int message : {0x200, 0x201, 0x202, 0x204, 0x206}) {
    deliver(message);
    EXPECT_TRUE(shared_.TaskStart) << message;
    EXPECT_NE(icon(), nullptr) << message;
  }
  // The platform's delivery: the message rides on x in pixels, the handler gets twips.
  forms::deliverNotifyIconMessage(f.TrayIconData.window, 0, forms::wmLButtonDblClk);
  EXPECT_FALSE(shared_.TaskStart);
  EXPECT_EQ(icon(), nullptr);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), forms::vbNormal);
}

TEST_F(TrayTest, RestoreItemAndTheRightButtonMenu) {
  quor::Form1& f = window();
  f.taskTin_Click();
  QMenu* shown = nullptr;
  QTimer::singleShot(0, [&] {
    shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (shown) shown->close();
  });
  deliver(0x205);
  EXPECT_EQ(shown, f.HideMenu.qmenu());
  EXPECT_TRUE(shared_.TaskStart);
  f.Re.trigger();
  EXPECT_FALSE(shared_.TaskStart);
  EXPECT_EQ(icon(), nullptr);
  EXPECT_EQ(f.WindowState(), forms::vbNormal);
}

TEST_F(TrayTest, ExitFromTheTrayStartsTheNextRunThereUntilItComesBack) {
  quor::Form1& f = window();
  f.taskTin_Click();
  script_.answer(forms::vbYes);
  f.exit.trigger();
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task"), "1");
  EXPECT_EQ(savedLine("WisndowStatas"), "0");  // the stand-in's minimising is not saved
  EXPECT_EQ(forms::notifyIconOf(f.TrayIconData.window, 0), nullptr);  // gone with the program
  EXPECT_EQ(endRequests_, 1);

  restart();
  EXPECT_TRUE(window().Visible());
  EXPECT_TRUE(shared_.TaskStart);
  ASSERT_NE(icon(), nullptr);
  deliver(0x203);
  // A maximised window that goes to the tray and ends there comes back maximised.
  window().setWindowState(forms::vbMaximized);
  window().taskTin_Click();
  deliver(0x203);
  window().taskTin_Click();
  script_.answer(forms::vbYes);
  window().exit.trigger();
  EXPECT_EQ(savedLine("WisndowStatas"), "2");
  restart();
  EXPECT_EQ(window().WindowState(), forms::vbMaximized);
  deliver(0x203);
  window().setWindowState(forms::vbNormal);
  script_.answer(forms::vbYes);
  window().exi_Click();
  EXPECT_EQ(os::GetSetting("Quor", "Task", "Task"), "0");
  restart();
  EXPECT_FALSE(shared_.TaskStart);
  EXPECT_EQ(window().WindowState(), forms::vbNormal);
  EXPECT_EQ(icon(), nullptr);
}

}  // namespace
