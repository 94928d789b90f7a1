#include "mainwin/appcontext.h"

#include "mainwin/form1.h"
#include "platform/forms/application.h"

namespace quor {

AppContext::AppContext() : form1_(std::make_unique<Form1>(shared)) {}
AppContext::~AppContext() = default;

void AppContext::start() {
  // The desktop session ending closes the main window like its close box: it asks first.
  forms::setSessionEndHandler([this] { return form1_->Unload(forms::vbAppWindows); });
  form1_->Load();  // the load handler shows the window, or puts it into the task tray
}

}  // namespace quor
