#pragma once
// The Susie plug-in host: loading the plug-ins of the plug-in folder at start-up, and
// decoding a picture through the first loaded plug-in that accepts it.
#include <QString>
#include <functional>

#include "platform/gdi/picture.h"

namespace quor {

class MainForm;
struct Shared;

// Prints one progress line on the splash window (clearing the previous one).
using ProgressLine = std::function<void(const QString& line)>;

// Loads every "IF*.spi" plug-in of SpiFolder into the plug-in table and collects SpiExt.
void SusieLoad(Shared& shared, const ProgressLine& print);
// Decodes a file through the first loaded plug-in that accepts it; no picture when none
// does, when that one fails, or when the file is empty or unreadable.
gdi::Picture SusiePic(Shared& shared, const QString& path);
// Unloads every loaded plug-in (shut-down), yielding before each slot.
void SusieFree(Shared& shared);

}  // namespace quor
