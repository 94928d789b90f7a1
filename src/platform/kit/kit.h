#pragma once
// The plug-in kit: loads image plug-in modules (shared objects) and forwards their three
// entry points, looked up by name on every call. Everything runs on the GUI thread:
// plug-ins are not thread-safe.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/gdi/localmem.h"
#include "platform/kit/susie_plugin.h"

namespace kit {

// A loaded module; 0 for none.
using PluginHandle = intptr_t;

// Loads the plug-in file at a drive path (or, failing translation, a host path) with every
// symbol bound at once, so a plug-in that needs what the program lacks fails here, not in
// the middle of a decode. 0 when it cannot be loaded.
PluginHandle VBLoadPlugin(const QString& path);

// Unloads the module in the slot when the slot holds one and sets the slot to 0: -1 after
// an unload, else 0.
int VBFreePlugin(PluginHandle& slot);

// GetPluginInfo (info number, buffer, length): the plug-in writes into the kit's own buffer
// (a plug-in writing past `buflen` cannot reach the caller's memory) and `buflen` bytes are
// copied back. Returns the plug-in's result; 0 when the entry point is missing or the
// handle is unknown, the buffer then left as it was.
int VBGetPluginInfoOrg(PluginHandle handle, int infono, char* buf, int buflen);

// The text of an info number as a caller reads it: the buffer of `buflen` bytes cleared and
// filled by VBGetPluginInfoOrg, up to its first NUL or, without one, all `buflen` bytes.
// Decoded as UTF-8 when valid, else in the system's Japanese code page.
QString PluginInfoText(PluginHandle handle, int infono, int buflen = 100);

// IsSupported (path, block): the block is a copy of the whole file, zero-padded to at least
// 2,048 bytes, so a plug-in never reads past a short file and never changes the caller's
// bytes. The path is handed over as the host path. 0 when the entry point is missing.
int VBIsSupportedOrg(PluginHandle handle, const QString& path, const QByteArray& file);

// GetPicture with the same arguments. A memory input (the low three bits of `flag` 1) is
// passed as the kit's own copy of the `len` bytes, a file input (0) as a copy of the
// NUL-terminated name; *info and *bits are set to 0 first, so a plug-in that fails without
// touching them leaves no stale handle. A null `progress` becomes a callback that never
// cancels. Returns the plug-in's code; -1 when the entry point is missing.
int VBGetPictureOrg(PluginHandle handle, const char* buf, intptr_t len, unsigned flag, HLOCAL* info,
                    HLOCAL* bits, SpiProgress progress = nullptr, intptr_t data = 0);

// The picture of a file held in memory (input kind 1, no progress callback).
int VBGetPictureOrg(PluginHandle handle, const QByteArray& file, HLOCAL* info, HLOCAL* bits);

}  // namespace kit
