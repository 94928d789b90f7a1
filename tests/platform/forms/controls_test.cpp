#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <type_traits>

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/fslists.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/textbox.h"
#include "platform/forms/treeview.h"
#include "platform/lang/error.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

namespace {

// Shows a form and gives a widget of it the focus, as a user's click would.
void focusIn(forms::Form& f, QWidget* w) {
  f.Show();
  QApplication::setActiveWindow(f.window());
  w->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w);
}

}  // namespace

TEST(TextBox, ChangeFromCodeAndTypingAndKeyPress) {
  forms::Form f;
  forms::TextBox t;
  t.create(f, 0, 0, 2000, 300, "Text1");
  std::vector<QString> changes;
  t.Change = [&] { changes.push_back(t.Text()); };
  t.setText("Text1");  // no change, no event
  t.setText("");
  std::vector<int> pressed;
  t.KeyPress = [&](int& ascii) {
    pressed.push_back(ascii);
    if (ascii == 'x') ascii = 0;  // swallowed
  };
  focusIn(f, t.widget());
  QTest::keyClicks(t.widget(), "abx");
  QTest::keyClick(t.widget(), Qt::Key_Return);
  EXPECT_EQ(changes, std::vector<QString>({"", "a", "ab"}));
  EXPECT_EQ(pressed, std::vector<int>({'a', 'b', 'x', 13}));
  EXPECT_EQ(static_cast<QLineEdit*>(t.widget())->text(), "ab");
}

TEST(OptionButton, GroupedByContainerInControlArrays) {
  forms::Form f;
  forms::Frame left, right;
  left.create(f, 0, 0, 2000, 1000, "left");
  right.create(f, 2000, 0, 2000, 1000, "right");
  forms::ControlArray<forms::OptionButton> a, b;
  std::vector<int> clicks;
  for (int i = 0; i < 3; ++i) {
    a.Load(i).create(left, 90, 200 + i * 250, 1500, 225, QString("a%1").arg(i));
    a(i).Click = [&clicks, i] { clicks.push_back(i); };
    b.Load(i).create(right, 90, 200 + i * 250, 1500, 225, QString("b%1").arg(i));
  }
  EXPECT_EQ(a.UBound(), 2);
  a(0).setValue(true);
  b(2).setValue(true);
  a(1).setValue(true);
  EXPECT_FALSE(a(0).Value());
  EXPECT_TRUE(a(1).Value());
  EXPECT_TRUE(b(2).Value());  // the other frame's group keeps its choice
  a(1).setValue(true);        // already chosen: nothing
  // A user's click raises Click, also on the chosen button.
  f.Show();
  const QPoint onMark(6, a(2).widget()->height() / 2);
  QTest::mouseClick(a(2).widget(), Qt::LeftButton, {}, onMark);
  QTest::mouseClick(a(2).widget(), Qt::LeftButton, {}, onMark);
  EXPECT_EQ(clicks, std::vector<int>({0, 1, 2, 2}));
  EXPECT_TRUE(a(2).Value());
  EXPECT_FALSE(a(1).Value());
  a(2).setValue(false);
  EXPECT_FALSE(a(2).Value());
  EXPECT_EQ(clicks.size(), 4u);  // clearing raises nothing
}

TEST(CommandButton, DefaultAnswersEnterAndCancelEsc) {
  forms::Form f;
  forms::TextBox text;
  forms::CommandButton ok, cancel, other;
  text.create(f, 0, 0, 2000, 300);
  ok.create(f, 0, 400, 1000, 300, "OK");
  cancel.create(f, 0, 800, 1000, 300, "Cancel");
  other.create(f, 0, 1200, 1000, 300, "Other");
  int oks = 0, cancels = 0, others = 0, enters = 0;
  ok.Click = [&] { ++oks; };
  cancel.Click = [&] { ++cancels; };
  other.Click = [&] { ++others; };
  text.KeyPress = [&](int& a) { enters += a == 13; };
  // Without a default button Enter reaches the text box.
  focusIn(f, text.widget());
  QTest::keyClick(text.widget(), Qt::Key_Return);
  EXPECT_EQ(enters, 1);

  other.setDefault(true);
  ok.setDefault(true);  // takes the role from the other button
  cancel.setCancel(true);
  EXPECT_FALSE(other.Default());
  QTest::keyClick(text.widget(), Qt::Key_Return);
  QTest::keyClick(text.widget(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(text.widget(), Qt::Key_Escape);
  EXPECT_EQ(std::make_tuple(oks, cancels, others, enters), std::make_tuple(2, 1, 0, 1));
  // A disabled default button: Enter does nothing.
  ok.setEnabled(false);
  QTest::keyClick(text.widget(), Qt::Key_Return);
  EXPECT_EQ(std::make_tuple(oks, enters), std::make_tuple(2, 1));
  // A focused button answers Enter itself.
  ok.setEnabled(true);
  other.widget()->setFocus();
  QTest::keyClick(other.widget(), Qt::Key_Return);
  EXPECT_EQ(std::make_tuple(oks, others), std::make_tuple(2, 1));
}

TEST(DriveListBox, UserPickRaisesChangeAlsoForADriveThatIsNotReady) {
  TempDrives drives("cd");
  drives.addMissingDrive(u'e');
  forms::Form f;
  forms::DriveListBox list;
  list.create(f, 0, 0, 2000, 300);
  list.setDrive("c:");
  QStringList changes;
  list.Change = [&] { changes << list.Drive().left(2); };
  auto* combo = static_cast<QComboBox*>(list.widget());
  ASSERT_EQ(combo->count(), 3);
  emit combo->activated(1);
  emit combo->activated(2);  // not ready: its handler decides where the list goes
  emit combo->activated(2);  // the same drive: nothing
  EXPECT_EQ(changes, QStringList({"d:", "e:"}));
  // From code a drive that is not ready is refused, and the list keeps its drive.
  list.setDrive("c:");
  EXPECT_THROW(list.setDrive("e:"), lang::Error);
  EXPECT_EQ(list.Drive().left(2), "c:");
}

TEST(DirListBox, AncestorsOpeningAndPerDriveCurrentFolder) {
  TempDrives drives("cd");
  drives.mkdir(u'c', "a/b/c1");
  drives.mkdir(u'c', "a/b/c2");
  drives.mkdir(u'd', "photos");
  forms::Form f;
  forms::DirListBox dirs;
  dirs.create(f, 0, 0, 2000, 2000);
  std::vector<QString> changes;
  dirs.Change = [&] { changes.push_back(dirs.Path()); };
  dirs.setPath("c:\\a\\b");
  EXPECT_EQ(dirs.List(-1), "c:\\a\\b");
  EXPECT_EQ(dirs.List(-2), "c:\\a");
  EXPECT_EQ(dirs.List(-3), "c:\\");
  EXPECT_EQ(dirs.List(-4), "");
  EXPECT_EQ(dirs.List(1), "c:\\a\\b\\c2");
  // Rows shown: the three ancestors, then the two subfolders.
  f.Show();
  auto* w = static_cast<QListWidget*>(dirs.widget());
  ASSERT_EQ(w->count(), 5);
  emit w->itemActivated(w->item(4));  // open a subfolder
  emit w->itemActivated(w->item(0));  // then the root, an ancestor
  EXPECT_EQ(changes, std::vector<QString>({"c:\\a\\b", "c:\\a\\b\\c2", "c:\\"}));

  // A bare drive goes to the drive's current folder: its root first, then the last one set.
  dirs.setPath("d:");
  EXPECT_EQ(dirs.Path(), "d:\\");
  dirs.setPath("d:\\photos");
  dirs.setPath("c:");
  EXPECT_EQ(dirs.Path(), "c:\\");
  dirs.setPath("d: [DATA]");
  EXPECT_EQ(dirs.Path(), "d:\\photos");
}

// A control's widget belongs to its form's window, which goes after the form's controls: a
// signal of the widget in between must reach no control. Each control's connections end with
// the control.
TEST(Control, AWidgetThatOutlivesItsControlIsConnectedToNothing) {
  forms::Form form;
  // Makes the control, drops it, and tells whether the widget's signal is still connected.
  const auto leftConnected = [&](auto* control, auto create, auto signal) {
    std::unique_ptr<std::remove_pointer_t<decltype(control)>> owned(control);
    create(*owned);
    QPointer<QWidget> widget = owned->widget();
    owned.reset();
    using Widget = typename QtPrivate::FunctionPointer<decltype(signal)>::Object;
    return widget &&
           QObject::disconnect(static_cast<Widget*>(widget.data()), signal, nullptr, nullptr);
  };
  const auto plain = [&](auto& c) { c.create(form, 0, 0, 1000, 500); };
  const auto captioned = [&](auto& c) { c.create(form, 0, 0, 1000, 500, "x"); };
  EXPECT_FALSE(leftConnected(new forms::TextBox, plain, &QLineEdit::textChanged));
  EXPECT_FALSE(leftConnected(new forms::RichTextBox, plain, &QTextEdit::textChanged));
  EXPECT_FALSE(leftConnected(new forms::TreeView, plain, &QTreeWidget::itemExpanded));
  EXPECT_FALSE(leftConnected(new forms::CheckBox, captioned, &QCheckBox::toggled));
  EXPECT_FALSE(leftConnected(new forms::CommandButton, captioned, &QPushButton::clicked));
  EXPECT_FALSE(leftConnected(
      new forms::ScrollBar, [&](auto& c) { c.create(form, 0, 0, 1000, 500, true); },
      &QScrollBar::valueChanged));
}
