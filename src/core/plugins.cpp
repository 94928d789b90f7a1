#include "core/plugins.h"

#include "core/mainform.h"

namespace quor {

gdi::Picture SusiePic(MainForm& /*form*/, const QString& /*path*/) { return gdi::Picture(); }

}  // namespace quor
