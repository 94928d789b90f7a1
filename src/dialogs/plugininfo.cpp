/*
 * Fills two lists from the shared state as the window loads: a description for each plug-in handle
 * and an entry for each ';'-separated piece of SpiExt. The constructor only lays out the controls
 * and keeps a reference, so the shared state must outlive the window.
 */
#include "dialogs/plugininfo.h"

#include "platform/forms/screen.h"
#include "platform/kit/kit.h"

namespace quor {

PluginInfo::PluginInfo(const Shared& shared) : shared_(shared) {
  setCaption(QStringLiteral("SusiePlugin情報"));
  setDesignClientSize(8040, 2310);
  Label3.create(*this, 30, 240, 2325, 180, QStringLiteral("読み込みに成功したプラグイン"));
  List1.create(*this, 30, 420, 6375, 1860);
  Label1.create(*this, 6420, 0, 1590, 420, QStringLiteral("SusiePluginによって有効になった拡張子"));
  Label1.setWordWrap(true);
  List2.create(*this, 6420, 420, 1575, 1860);
}

void PluginInfo::Form_Load() {
  setLeft(static_cast<int>(forms::Screen::Width()) / 2 - static_cast<int>(Width()) / 2);
  setTop(static_cast<int>(forms::Screen::Height()) / 2 - static_cast<int>(Height()) / 2);
  for (int slot = 0; slot < PluginTable::kSlots; ++slot) {
    const kit::PluginHandle handle = shared_.plugins.SpiHandle[slot];
    // The first zero handle ends the list; later slots are not looked at.
    if (handle == 0) break;
    List1.AddItem(kit::PluginInfoText(handle, 1, 100));
  }
  for (const QString& piece : shared_.SpiExt.split(u';'))
    if (!piece.isEmpty()) List2.AddItem(piece);
}

}  // namespace quor
