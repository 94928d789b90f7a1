/*
 * Lays out an address box above a browser control and joins the two: Return sends the typed text
 * to the browser, and each completed navigation puts its address back in the box.
 */
#include "viewers/minweb.h"

#include <QStyle>

#include "platform/forms/keys.h"

namespace quor {

MinWeb::MinWeb() {
  setCaption(QStringLiteral("ミニマムWebブラウザー"));
  setBorderStyle(forms::bsSizableToolWindow);
  setIcon(window()->style()->standardIcon(QStyle::SP_DriveNetIcon));
  setDesignClientSize(2385, 1935);
  Label1.create(*this, 0, 0, 420, 180, QStringLiteral("URL："));
  Text1.create(*this, 420, 0, 1965, 210, QStringLiteral("Text1"));
  Web.create(*this, 0, 210, 2385, 1725);
  Text1.KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
  Web.NavigateComplete2 = [this](const QString& url) { Web_NavigateComplete2(url); };
}

void MinWeb::Text1_KeyDown(int& keyCode, int /*shift*/) {
  // The text goes to the browser as it is; an address it cannot reach shows its error page.
  if (keyCode == forms::vbKeyReturn) Web.Navigate(Text1.Text());
}

void MinWeb::Web_NavigateComplete2(const QString& url) { Text1.setText(url); }

void MinWeb::Form_Resize() {
  // Nothing is laid out below the minimum size: width is corrected first, then height, each with a
  // return. At 1600 by 1200 the widths set below are still positive, 1420 and 1180.
  if (Width() < 1600) {
    setWidth(1600);
    return;
  }
  if (Height() < 1200) {
    setHeight(1200);
    return;
  }
  Web.setTop(Text1.Height());
  Web.setHeight(Height() - Web.Top() - 300);
  Web.setWidth(Width() - 180);
  Text1.setWidth(Width() - Label1.Width());
}

}  // namespace quor
