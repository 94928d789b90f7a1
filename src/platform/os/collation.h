#pragma once
// The order of the sorted lists: without regard to letter case, in Japanese collation,
// whatever locale the process was started in (in a C locale a collator of the process's
// locale sorts by code point).
#include <QByteArray>
#include <QByteArrayView>
#include <QCollator>
#include <QCollatorSortKey>
#include <QString>
#include <optional>

namespace os {

// A collator of the lists' order; each thread makes its own.
QCollator makeListCollator();

// A text's place in the lists' order, worked out once so that comparing costs a few byte
// comparisons. Texts of printable ASCII alone, most names, take their weights from a table
// of the collation's own order of those characters, which costs a fraction of the
// collator's key. A key is used by one thread at a time.
class ListKey {
 public:
  explicit ListKey(const QString& text);
  // Below, at or above 0 as this text sorts before, with or after the other without case.
  int compare(const ListKey& other) const;
  // The table's weights, compared as bytes; none when the text needs the collator.
  std::optional<QByteArrayView> weights() const {
    return byTable_ ? std::optional<QByteArrayView>(weights_) : std::nullopt;
  }

 private:
  const QCollatorSortKey& full() const;
  bool byTable_ = false;
  QByteArray weights_;  // with byTable_: the weight of each character
  // The collator's key: made at once for other texts, for a table text only when it meets one.
  mutable std::optional<QCollatorSortKey> full_;
};

// Compares two keys' table weights.
int compareWeights(QByteArrayView a, QByteArrayView b);

}  // namespace os
