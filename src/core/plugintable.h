#pragma once
// The table of loaded image plug-ins and the rules around it that need no window: which
// files are plug-ins, where a loaded module goes, the patterns a plug-in reports and the
// pattern text they add to the all-pictures filter.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/kit/kit.h"

namespace quor {

// A plug-in file name begins with "IF" in any case.
bool IsPluginName(const QString& name);

// The plug-in files of a folder (a drive path), in loading order: the "*.spi" entries that
// are normal, read-only or archive files (not hidden, not system), sorted by name without
// case, whose names begin with "IF". Empty when the folder is missing or unreadable.
QStringList PluginFiles(const QString& folder);

struct PluginTable {
  static constexpr int kSlots = 101;

  std::array<kit::PluginHandle, kSlots> SpiHandle{};
  std::array<QString, kSlots> SpiPath{};

  // Slots in use: up to the first one whose path is "" or whose handle is 0, or all of them.
  int count() const;
  // The first slot whose path is "", -1 when all are taken; `passed` runs at each occupied
  // slot on the way (the host yields to window events there).
  int firstEmptySlot(const std::function<void()>& passed = {}) const;
  // Stores a loaded module in the first empty slot; -1 when the table is full (the caller
  // then unloads the module again, as it has no slot).
  int store(const QString& path, kit::PluginHandle handle,
            const std::function<void()>& passed = {});
  // Unloads the modules slot by slot through VBFreePlugin, which sets each handle to 0;
  // stops at the first slot whose path is "". `beforeEach` runs before each slot is looked
  // at (shut-down yields there), so it runs once even for an empty table.
  void freeAll(const std::function<void()>& beforeEach = {});
};

// The extension texts of a plug-in: info numbers 2, 3, 4, ... while the text begins with
// "*". `beforeEach` runs before each number is asked (the host yields and prints its progress
// line there). A plug-in that never stops is cut off after info number kMaxInfoNumber.
constexpr int kMaxInfoNumber = 1000;
QStringList ExtensionTexts(kit::PluginHandle handle, const std::function<void()>& beforeEach = {});

// What one loaded plug-in adds to the collected patterns: ";" and its texts joined with ";"
// (just ";" for a plug-in that reports none).
QString PatternItem(const QStringList& extensionTexts);

}  // namespace quor
