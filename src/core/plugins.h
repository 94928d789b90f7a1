#pragma once
// The Susie plug-in host: the table of loaded plug-ins and decoding a picture through them.
#include <QString>

#include "platform/gdi/picture.h"

namespace quor {

class MainForm;

// Decodes a file through the first loaded plug-in that accepts it; no picture when none
// does.
gdi::Picture SusiePic(MainForm& form, const QString& path);

}  // namespace quor
