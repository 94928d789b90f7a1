/*
 * Checks that a right click on the text area gets to the MouseUp handler with its button number,
 * and that the control keeps Qt from showing a context menu of its own.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/richtextbox.h"

TEST(RichTextBox, AMouseReleaseOnTheTextReachesMouseUpAndNoOwnMenuShows) {
  forms::Form form;
  forms::RichTextBox rt;
  rt.create(form, 0, 0, 3000, 2000);
  form.Show();
  int button = 0;
  rt.MouseUp = [&](int b, int, double, double) { button = b; };
  // QTextEdit takes mouse input on its viewport, an inner widget, so the click has to be sent
  // there.
  QWidget* viewport = static_cast<QTextEdit*>(rt.widget())->viewport();
  QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_EQ(button, forms::vbRightButton);
  EXPECT_EQ(rt.widget()->contextMenuPolicy(), Qt::PreventContextMenu);
}
