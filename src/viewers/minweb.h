#pragma once
// The mini web browser: an address box above a browser control.
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/webbrowser.h"

namespace quor {

class MinWeb : public forms::Form {
 public:
  MinWeb();
  void Form_Resize() override;
  void Text1_KeyDown(int& keyCode, int shift);
  void Web_NavigateComplete2(const QString& url);

  forms::Label Label1;
  forms::TextBox Text1;
  forms::WebBrowser Web;
};

}  // namespace quor
