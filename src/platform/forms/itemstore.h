#pragma once
// The items of a list box, kept so that inserting, removing and reading one item costs about
// the same at 100,000 items as at ten: the texts sit in chunks of a few hundred, and a sorted
// store keeps each text's collation key, so finding its place costs a handful of byte
// comparisons.
#include <QString>
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "platform/os/collation.h"

namespace forms {

class ItemStore {
 public:
  explicit ItemStore(bool sorted = false) : sorted_(sorted) {}
  bool sorted() const { return sorted_; }
  int size() const { return size_; }
  const QString& at(int index) const;
  // Inserts at a position (0 .. size); a sorted store ignores the position and returns the
  // one it chose: after every text that sorts before or equal to it.
  int insert(int index, const QString& text);
  // Adds to a sorted store without saying where: texts added in a row are put in their places
  // together, when the store is next read or changed otherwise, which costs a sort of them
  // instead of a search and an insert each.
  void add(const QString& text);
  void removeAt(int index);
  void set(int index, const QString& text);
  void clear();
  // The first item at or after `from` whose text begins with `prefix`, compared without
  // regard to letter case; -1 when none does.
  int findPrefix(const QString& prefix, int from = 0) const;
  // How many chunk starts have been worked out so far: the part of the work that grows with
  // the list's length, so a fill that costs the same per item keeps it in step with the count.
  long long startsWorkedOut() const { return startsWorkedOut_; }

 private:
  struct Item {
    QString text;
    std::optional<os::ListKey> key;
  };
  // Deques: the lists are emptied from the front, one item at a time.
  using Chunk = std::deque<Item>;
  // Chunk and offset of a position; a position at the end gives the last chunk's end.
  std::pair<size_t, int> locate(int index) const;
  Item makeItem(const QString& text) const;
  int sortedPosition(const Item& item) const;
  bool less(const Item& a, const Item& b) const;
  void insertAt(int index, Item item);
  // Puts the added texts in their places; readers call it, so it is const to them.
  void settle() const { const_cast<ItemStore*>(this)->placeAdded(); }
  void placeAdded();
  void mergeAdded();

  int chunkStart(size_t chunk) const;
  // The chunks after this one now start elsewhere (or are other chunks).
  void startsChangeAfter(size_t chunk) { validStarts_ = std::min(validStarts_, chunk + 1); }
  void changed() { folded_.clear(); }

  bool sorted_;
  int size_ = 0;
  // Case-folded texts for the prefix search, made by the first search after a change: typing
  // in a quick-find box searches the same list once per key.
  mutable std::vector<QString> folded_;
  std::vector<Chunk> chunks_;
  std::vector<Item> added_;  // added to a sorted store, not yet in their places
  // First positions of the chunks, known for the first validStarts_ of them.
  mutable std::vector<int> starts_;
  mutable size_t validStarts_ = 0;
  mutable long long startsWorkedOut_ = 0;
};

}  // namespace forms
