#include "mainwin/appcontext.h"

#include "mainwin/form1.h"

namespace quor {

AppContext::AppContext() : form1_(std::make_unique<Form1>(shared)) {}
AppContext::~AppContext() = default;

void AppContext::start() {
  form1_->Load();
  if (!shared.TaskStart) form1_->Show();
}

}  // namespace quor
