/*
 * Tests tray icons from the record that describes them to the messages they send back. The first
 * tests fix the 88-byte layout and the code page rules of the tip. The fixture then registers an
 * icon for a picture box, whose MouseMove handler collects the x values that carry the message
 * numbers. The last test covers a platform without a tray, where the form itself is minimised and
 * restoring it counts as a double click on the icon.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/handles.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "platform/forms/trayicon.h"
#include "platform/os/codec.h"

namespace {

using forms::NotifyIconData;

// Reads four bytes with the lowest first, whatever the byte order of the machine. The cast to
// uint8_t comes first because char may be signed, and a byte such as 0xEF would otherwise fill the
// higher bits with ones.
uint32_t le32(const QByteArray& bytes, int at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return v;
}

TEST(NotifyIconData, RecordLayout) {
  NotifyIconData d;
  d.size = 88;
  d.window = 0x10020;
  d.id = 3;
  d.flags = 7;
  d.callbackMessage = 0x200;
  d.icon = 0xABCDEF01;
  d.setTip("Quor - c:\\");
  const QByteArray bytes = d.bytes();
  ASSERT_EQ(bytes.size(), 88);
  // Six fields of 4 bytes fill offsets 0 to 23. The tip starts at 24 and takes the remaining 64
  // bytes, which gives 88.
  const uint32_t expected[] = {88, 0x10020, 3, 7, 0x200, 0xABCDEF01};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(le32(bytes, 4 * i), expected[i]) << i;
  // The tip is filled up with blanks, not with zero bytes.
  EXPECT_EQ(bytes.mid(24), QByteArray("Quor - c:\\").leftJustified(64, ' '));
}

TEST(NotifyIconData, TipIsCutOrPaddedInTheJapaneseCodePage) {
  const QString kana = QStringLiteral("写");  // two bytes in the code page
  struct Row {
    QString text;
    QByteArray tip;
  } rows[] = {
      {"", QByteArray(64, ' ')},
      {QString(64, 'a'), QByteArray(64, 'a')},
      {QString(70, 'b'), QByteArray(64, 'b')},
      {kana.repeated(32), os::encodeCp932Lossy(kana.repeated(32))},
      // the last character would be split at byte 64: it becomes a blank
      {"x" + kana.repeated(32), "x" + os::encodeCp932Lossy(kana.repeated(31)) + ' '},
  };
  // The limit is 64 bytes, not characters: 32 kana of two bytes fit exactly, while "x" and 31 kana
  // make 63 bytes and leave one that cannot hold half a character.
  for (const Row& r : rows) {
    NotifyIconData d;
    d.setTip(r.text);
    EXPECT_EQ(d.bytes().mid(24), r.tip) << r.text.toStdString();
  }
  NotifyIconData d;
  d.setTip(QStringLiteral("Quor - c:\\写真"));
  EXPECT_EQ(d.tipText(), QStringLiteral("Quor - c:\\写真"));
}

class TrayIcon : public ::testing::Test {
 protected:
  TrayIcon() {
    box.create(form, 0, 0, 480, 480, false);
    box.MouseMove = [this](int, int, double x, double) { xs.push_back(x); };
    data.size = 88;
    data.window = forms::hWndOf(box);
    data.flags = forms::nifMessage | forms::nifTip;
    data.callbackMessage = forms::wmMouseMove;
    data.setTip("tip");
  }
  // Icons are registered outside the fixture, so one left behind could be found by the next test.
  // The body runs before the members are destroyed, so the box still exists here. Deleting an icon
  // that is already gone just returns false.
  ~TrayIcon() override { forms::Shell_NotifyIcon(forms::nimDelete, data); }
  forms::Form form;
  forms::PictureBox box;
  NotifyIconData data;
  std::vector<double> xs;
};

TEST_F(TrayIcon, AddDeleteAndTheMessagesOnX) {
  EXPECT_EQ(forms::controlOfHWnd(data.window), &box);
  EXPECT_EQ(forms::hWndOf(box), data.window);
  EXPECT_FALSE(forms::deliverNotifyIconMessage(data.window, 0, forms::wmLButtonDblClk));
  ASSERT_TRUE(forms::Shell_NotifyIcon(forms::nimAdd, data));
  EXPECT_FALSE(forms::Shell_NotifyIcon(forms::nimAdd, data));  // it is there already
  ASSERT_NE(forms::notifyIconOf(data.window, 0), nullptr);
  EXPECT_EQ(forms::notifyIconOf(data.window, 0)->tipText(), "tip");

  EXPECT_TRUE(forms::deliverNotifyIconMessage(data.window, 0, forms::wmLButtonDblClk));
  EXPECT_TRUE(forms::deliverNotifyIconMessage(data.window, 0, forms::wmRButtonUp));
  const double tpp = forms::Screen::TwipsPerPixelX();
  // The message number arrives as an x position in pixels, which the control converts to twips. At
  // 15 twips per pixel, for example, 0x203 (515) would be seen as 7725, so a handler has to divide
  // by TwipsPerPixelX to get the number back.
  EXPECT_EQ(xs, std::vector<double>({0x203 * tpp, 0x205 * tpp}));

  NotifyIconData changed = data;
  changed.setTip("other");
  EXPECT_TRUE(forms::Shell_NotifyIcon(forms::nimModify, changed));
  EXPECT_EQ(forms::notifyIconOf(data.window, 0)->tipText(), "other");
  EXPECT_TRUE(forms::Shell_NotifyIcon(forms::nimDelete, data));
  EXPECT_EQ(forms::notifyIconOf(data.window, 0), nullptr);
  EXPECT_FALSE(forms::Shell_NotifyIcon(forms::nimDelete, data));
  EXPECT_FALSE(forms::Shell_NotifyIcon(forms::nimModify, data));

  NotifyIconData stranger = data;
  stranger.window = 12345;  // no control's window
  EXPECT_FALSE(forms::Shell_NotifyIcon(forms::nimAdd, stranger));
  NotifyIconData silent = data;
  silent.flags = forms::nifTip;  // no callback message
  ASSERT_TRUE(forms::Shell_NotifyIcon(forms::nimAdd, silent));
  // The icon exists this time, but without nifMessage in its flags there is nothing to deliver,
  // and the call reports false.
  EXPECT_FALSE(forms::deliverNotifyIconMessage(data.window, 0, forms::wmLButtonDblClk));
}

TEST_F(TrayIcon, WithoutATrayTheWindowWaitsMinimisedAndComesBackByDoubleClick) {
  ASSERT_FALSE(forms::systemTrayAvailable());  // the offscreen platform has none
  form.Show();
  ASSERT_TRUE(forms::Shell_NotifyIcon(forms::nimAdd, data));
  EXPECT_TRUE(form.window()->windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(forms::waitsInPlaceOfTray(form.window()));
  EXPECT_EQ(form.WindowState(), forms::vbNormal);  // the state it waits in, as in a tray
  QApplication::processEvents();
  EXPECT_TRUE(xs.empty());
  // The user brings the window back: that is the icon's double click, through the queue.
  form.window()->setWindowState(Qt::WindowNoState);
  // Restoring the window must not call the handler from inside setWindowState; the event is
  // delivered when the queue is next processed.
  EXPECT_TRUE(xs.empty());
  QApplication::processEvents();
  ASSERT_EQ(xs.size(), 1u);
  EXPECT_EQ(xs[0], 0x203 * forms::Screen::TwipsPerPixelX());
  // Deleting the icon of a window that still waits brings it back too.
  forms::Shell_NotifyIcon(forms::nimDelete, data);
  // Here the window is minimised before the icon is added, so the icon takes over a window that is
  // already down, and deleting it must still restore the window.
  form.window()->showMinimized();
  ASSERT_TRUE(forms::Shell_NotifyIcon(forms::nimAdd, data));
  forms::Shell_NotifyIcon(forms::nimDelete, data);
  EXPECT_EQ(form.WindowState(), forms::vbNormal);
}

}  // namespace
