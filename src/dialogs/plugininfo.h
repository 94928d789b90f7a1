#pragma once
// The plug-in information window: the loaded plug-ins' descriptions and the file patterns
// they added.
#include "core/shared.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"

namespace quor {

class PluginInfo : public forms::Form {
 public:
  explicit PluginInfo(const Shared& shared);
  void Form_Load() override;

  forms::Label Label3, Label1;
  forms::ListBox List1, List2;

 private:
  const Shared& shared_;
};

}  // namespace quor
