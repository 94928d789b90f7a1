/*
 * Drives the tab strip and the slider both through their setters and through simulated mouse and
 * key input on the Qt widgets beneath them. Both routes must end in the same event handler, once
 * per real change, while setting the current value again raises nothing. Arguments out of range
 * must raise error 380.
 */
#include <gtest/gtest.h>

#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/simplecontrols.h"
#include "platform/forms/slider.h"
#include "platform/forms/tabstrip.h"
#include "platform/lang/error.h"
#include "support/error_number.h"

namespace {

class TabForm : public forms::Form {
 public:
  TabForm() {
    setDesignClientSize(6000, 3000);
    Tabs.create(*this, 0, 0, 6000, 2500, {"one", "two", "three", "four"});
    OnFirst.create(Tabs.page(0), 100, 100, 1500, 300, "first");
    OnSecond.create(Tabs.page(1), 100, 100, 1500, 300, "second");
    // The handler is given the tab that was left, and reads the new one from the strip, so the
    // recorded pairs also prove that Tab() is already updated when Click runs.
    Tabs.Click = [this](int previous) { clicks.push_back({previous, Tabs.Tab()}); };
  }
  forms::TabStrip Tabs;
  forms::CheckBox OnFirst, OnSecond;
  std::vector<std::pair<int, int>> clicks;  // (previous tab, front tab) per Click
};

}  // namespace

TEST(TabStrip, FrontTabShowsOnlyItsControlsAndReportsTheTabItLeft) {
  TabForm f;
  f.Show();
  EXPECT_EQ(f.Tabs.Tabs(), 4);
  EXPECT_EQ(f.Tabs.TabCaption(3), "four");
  EXPECT_TRUE(f.OnFirst.isShowing());
  EXPECT_FALSE(f.OnSecond.isShowing());

  f.Tabs.setTab(1);
  EXPECT_EQ(f.clicks, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_FALSE(f.OnFirst.isShowing());
  EXPECT_TRUE(f.OnSecond.isShowing());
  f.Tabs.setTab(1);  // already in front: no event
  EXPECT_EQ(f.clicks.size(), 1u);

  // A user's click on a tab raises the same event once.
  auto* bar = f.Tabs.widget()->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  EXPECT_EQ(f.Tabs.Tab(), 3);
  EXPECT_EQ(f.clicks.back(), (std::pair<int, int>{1, 3}));
  EXPECT_EQ(f.clicks.size(), 2u);

  // Tab indexes count from 0, so with four tabs 3 is the last valid one and 4 is the first
  // refused.
  EXPECT_EQ(testing_support::errorOf([&] { f.Tabs.setTab(4); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { f.Tabs.page(-1); }), 380);
}

TEST(Slider, ValueChangesFromCodeAndUserRaiseChangeOnce) {
  forms::Form f;
  forms::Slider s;
  s.create(f, 0, 0, 3000, 400, 0, 255);
  int changes = 0;
  s.Change = [&] { ++changes; };
  s.setValue(128);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(static_cast<QSlider*>(s.widget())->value(), 128);
  s.setValue(128);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(testing_support::errorOf([&] { s.setValue(256); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { s.setValue(-1); }), 380);
  EXPECT_EQ(s.Value(), 128);

  f.Show();
  // End moves a QSlider to its maximum, 255. The count goes from 1 to 2, as the refused values
  // above raised no Change.
  QTest::keyClick(s.widget(), Qt::Key_End);
  EXPECT_EQ(s.Value(), 255);
  EXPECT_EQ(changes, 2);
}
