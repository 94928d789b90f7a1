/*
 * Orders list text by collation key and finds where a new item goes.
 */
#include "platform/forms/listcontrol.h"

#include <algorithm>

#include "platform/os/collation.h"

namespace forms {

int compareListText(const QString& a, const QString& b) {
  const int c = os::ListKey(a).compare(os::ListKey(b));
  return c != 0 ? c : QString::compare(a, b);
}

int sortedInsertPosition(const QStringList& items, const QString& item) {
  // The items must already be in this order; an equal item goes after those present.
  const auto it = std::upper_bound(
      items.begin(), items.end(), item,
      [](const QString& x, const QString& y) { return compareListText(x, y) < 0; });
  return static_cast<int>(it - items.begin());
}

}  // namespace forms
