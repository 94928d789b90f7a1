#pragma once
// Item lists shared by list boxes and combo boxes: the runtime's sorted insertion
// (without case, in the user's collation) and the selection contract (every assignment of
// ListIndex from code raises Click; a user's change raises it once).
#include <QString>
#include <QStringList>

namespace forms {

// Position at which `item` goes into the sorted list `items`.
int sortedInsertPosition(const QStringList& items, const QString& item);
// Compares like the list boxes sort: without case, then exactly.
int compareListText(const QString& a, const QString& b);

}  // namespace forms
