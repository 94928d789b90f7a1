#include "core/plugins.h"

#include "core/shared.h"
#include "core/spitopic.h"
#include "platform/gdi/budget.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

QString counts(int loaded, int total) {
  return QStringLiteral("Susieプラグイン読み込み( ") + QString::number(loaded) +
         QStringLiteral("/ ") + QString::number(total) + u')';
}

}  // namespace

void SusieLoad(Shared& shared, const ProgressLine& print) {
  const QStringList files = PluginFiles(shared.SpiFolder);
  const int total = static_cast<int>(files.size());
  int loaded = 0;
  QString collected;
  for (const QString& name : files) {
    const QString path = os::joinPath(shared.SpiFolder, name);
    kit::PluginHandle handle = kit::VBLoadPlugin(path);
    if (handle == 0) {
      print(counts(loaded, total) + QStringLiteral("->") + name +
            QStringLiteral("を取得できません"));
      continue;
    }
    if (shared.plugins.store(path, handle, [] { lang::DoEvents(); }) < 0) {
      kit::VBFreePlugin(handle);  // the table is full: the module gets no slot
      continue;
    }
    ++loaded;
    print(counts(loaded, total) + QStringLiteral("->"));
    const QStringList texts = ExtensionTexts(handle, [&] {
      lang::DoEvents();
      print(counts(loaded, total) + QStringLiteral("->拡張子読み出し"));
    });
    collected += PatternItem(texts);
  }
  // Each loaded plug-in adds its own leading ";", so one that reports *.png and *.pic gives
  // ";*.png;*.pic". The progress line drops the first character.
  shared.SpiExt = loaded > 0 ? collected : QString();
  print(QStringLiteral("Susieプラグイン読み込み->終了->") + shared.SpiExt.mid(1));
}

gdi::Picture SusiePic(Shared& shared, const QString& path) {
  QByteArray file;
  try {
    file = os::readWholeFile(path, {}, gdi::kMaxPictureFileBytes);
  } catch (const lang::Error&) {
    return gdi::Picture();
  }
  if (file.isEmpty()) return gdi::Picture();
  for (int slot = 0; slot < PluginTable::kSlots; ++slot) {
    lang::DoEvents();
    const kit::PluginHandle handle = shared.plugins.SpiHandle[slot];
    if (handle == 0) break;
    if (kit::VBIsSupportedOrg(handle, path, file) == 0) continue;
    HLOCAL info = nullptr, bits = nullptr;
    kit::VBGetPictureOrg(handle, file, &info, &bits);
    return SpiResultToPic(info, bits);
  }
  return gdi::Picture();
}

void SusieFree(Shared& shared) {
  shared.plugins.freeAll([] { lang::DoEvents(); });
}

}  // namespace quor
