/*
 * Finds plug-in files, keeps the loaded modules in a fixed table and collects the patterns they
 * report. An empty path marks a free slot; store fills the first one, so the used slots stay
 * contiguous and a scan can stop at the first gap. Path and handle at one index belong together.
 */
#include "core/plugintable.h"

#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/paths.h"

namespace quor {

bool IsPluginName(const QString& name) { return name.left(2).toUpper() == u"IF"; }

QStringList PluginFiles(const QString& folder) {
  QStringList names;
  lang::skipOnFailure([&] {
    // Attributes 0: hidden, system and folder entries are left out.
    for (const os::DirEntry& entry : os::Dir(os::joinPath(folder, QStringLiteral("*.spi")), 0)) {
      if (IsPluginName(entry.name)) names << entry.name;
    }
  });
  return names;
}

int PluginTable::count() const {
  int n = 0;
  while (n < kSlots && !SpiPath[n].isEmpty() && SpiHandle[n] != 0) ++n;
  return n;
}

int PluginTable::firstEmptySlot(const std::function<void()>& passed) const {
  for (int i = 0; i < kSlots; ++i) {
    if (SpiPath[i].isEmpty()) return i;
    if (passed) passed();
  }
  return -1;
}

int PluginTable::store(const QString& path, kit::PluginHandle handle,
                       const std::function<void()>& passed) {
  const int slot = firstEmptySlot(passed);
  if (slot < 0) return -1;
  SpiPath[slot] = path;
  SpiHandle[slot] = handle;
  return slot;
}

void PluginTable::freeAll(const std::function<void()>& beforeEach) {
  for (int i = 0; i < kSlots; ++i) {
    if (beforeEach) beforeEach();
    if (SpiPath[i].isEmpty()) return;
    // The handle becomes 0 but the path stays, so count() then gives 0 while firstEmptySlot still
    // passes over the slot.
    kit::VBFreePlugin(SpiHandle[i]);
  }
}

QStringList ExtensionTexts(kit::PluginHandle handle, const std::function<void()>& beforeEach) {
  QStringList texts;
  // Numbers 2 to 1000 allow at most 999 texts.
  for (int infono = 2; infono <= kMaxInfoNumber; ++infono) {
    if (beforeEach) beforeEach();
    const QString text = kit::PluginInfoText(handle, infono);
    if (!text.startsWith(u'*')) break;
    texts << text;
  }
  return texts;
}

QString PatternItem(const QStringList& extensionTexts) { return u';' + extensionTexts.join(u';'); }

}  // namespace quor
