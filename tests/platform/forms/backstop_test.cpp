/*
 * Sends real mouse clicks to two buttons of one shown form while a scripted prompter takes the
 * place of the message boxes. One button's handler throws on each click, the other only counts.
 * The prompter's transcript then shows which box each exception led to, and the count shows that a
 * later click still reached its handler.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/prompter.h"
#include "platform/forms/simplecontrols.h"
#include "platform/lang/error.h"
#include "support/scripted_prompter.h"

// An error that escapes a handler of a real input event shows the runtime's error box, and
// the window goes on taking events.
TEST(EventBackstop, EscapedErrorShowsTheBoxAndTheProgramGoesOn) {
  testing_support::ScriptedPrompter prompter;
  forms::Form form;
  form.setDesignClientSize(3000, 2000);
  forms::CommandButton failing, working;
  failing.create(form, 0, 0, 1200, 400, QStringLiteral("a"));
  working.create(form, 0, 600, 1200, 400, QStringLiteral("b"));
  int thrown = 0, worked = 0;
  // The two clicks throw different kinds of exception: first a lang::Error with its own number,
  // then a standard exception from outside that hierarchy.
  failing.Click = [&] {
    ++thrown;
    if (thrown == 1) throw lang::Error(lang::errFileNotFound);
    throw std::runtime_error("bad state");
  };
  working.Click = [&] { ++worked; };
  form.Show();

  prompter.answer(forms::vbOK).answer(forms::vbOK);
  QTest::mouseClick(failing.widget(), Qt::LeftButton);
  QTest::mouseClick(failing.widget(), Qt::LeftButton);
  QTest::mouseClick(working.widget(), Qt::LeftButton);

  EXPECT_EQ(thrown, 2);
  EXPECT_EQ(worked, 1);
  ASSERT_EQ(prompter.transcript().size(), 2u);
  EXPECT_EQ(prompter.transcript()[0].prompt,
            QStringLiteral("実行時エラー '53':\r\n\r\nファイルが見つかりません。"));
  EXPECT_EQ(prompter.transcript()[0].style, forms::vbOKOnly | forms::vbCritical);
  // A std::runtime_error carries no error number, so the box shows 51 with the text of what().
  EXPECT_EQ(prompter.transcript()[1].prompt, QStringLiteral("実行時エラー '51':\r\n\r\nbad state"));
}
