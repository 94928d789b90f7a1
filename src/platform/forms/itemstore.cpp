#include "platform/forms/itemstore.h"

#include <algorithm>

namespace forms {

namespace {
constexpr size_t kChunkMax = 512;
}  // namespace

ItemStore::Item ItemStore::makeItem(const QString& text) const {
  Item item{text, std::nullopt};
  if (sorted_) item.key.emplace(text);
  return item;
}

// The order of compareListText: without case in the lists' collation, then exactly.
bool ItemStore::less(const Item& a, const Item& b) const {
  const int c = a.key->compare(*b.key);
  return c != 0 ? c < 0 : QString::compare(a.text, b.text) < 0;
}

// The first positions of the chunks are kept for a prefix of the chunks that no change has
// touched since, and extended only as far as a lookup needs: appending touches the last
// chunk alone, removing from the front needs only the first, so either costs the same at
// any size.
int ItemStore::chunkStart(size_t c) const {
  if (starts_.size() != chunks_.size()) starts_.resize(chunks_.size());
  validStarts_ = std::min(validStarts_, chunks_.size());
  if (validStarts_ == 0) starts_[0] = 0, validStarts_ = 1;
  for (; validStarts_ <= c; ++validStarts_) {
    const size_t before = validStarts_ - 1;
    starts_[validStarts_] = starts_[before] + static_cast<int>(chunks_[before].size());
    ++startsWorkedOut_;
  }
  return starts_[c];
}

std::pair<size_t, int> ItemStore::locate(int index) const {
  settle();
  if (chunks_.empty()) return {0, 0};
  chunkStart(0);
  // The known starts grow until the chunk holding the position is among them; it is then
  // found by halving.
  const size_t last = chunks_.size() - 1;
  while (validStarts_ <= last &&
         starts_[validStarts_ - 1] + static_cast<int>(chunks_[validStarts_ - 1].size()) <= index)
    chunkStart(validStarts_);
  const auto known = starts_.begin() + static_cast<long>(validStarts_);
  const auto after = std::upper_bound(starts_.begin(), known, index);
  const auto c = static_cast<size_t>(after - starts_.begin()) - 1;
  return {c, index - starts_[c]};
}

const QString& ItemStore::at(int index) const {
  const auto [c, i] = locate(index);
  return chunks_[c][static_cast<size_t>(i)].text;
}

int ItemStore::sortedPosition(const Item& item) const {
  settle();
  // The chunks are in order: the first whose last item sorts after the new one holds its
  // place, found by halving, then the place inside it.
  const auto chunk =
      std::upper_bound(chunks_.begin(), chunks_.end(), item,
                       [this](const Item& a, const Chunk& c) { return less(a, c.back()); });
  if (chunk == chunks_.end()) return size_;
  const int before = chunkStart(static_cast<size_t>(chunk - chunks_.begin()));
  const auto it = std::upper_bound(chunk->begin(), chunk->end(), item,
                                   [this](const Item& a, const Item& b) { return less(a, b); });
  return before + static_cast<int>(it - chunk->begin());
}

void ItemStore::insertAt(int index, Item item) {
  changed();
  if (chunks_.empty()) chunks_.emplace_back();
  auto [c, i] = locate(index);
  Chunk& chunk = chunks_[c];
  chunk.insert(chunk.begin() + i, std::move(item));
  ++size_;
  startsChangeAfter(c);
  if (chunk.size() > 2 * kChunkMax) {
    Chunk tail(std::make_move_iterator(chunk.begin() + kChunkMax),
               std::make_move_iterator(chunk.end()));
    chunk.resize(kChunkMax);
    chunks_.insert(chunks_.begin() + static_cast<long>(c) + 1, std::move(tail));
  }
}

int ItemStore::insert(int index, const QString& text) {
  Item item = makeItem(text);
  const int at = sorted_ ? sortedPosition(item) : std::clamp(index, 0, size_);
  insertAt(at, std::move(item));
  return at;
}

void ItemStore::add(const QString& text) {
  if (!sorted_) {
    insert(size_, text);
    return;
  }
  changed();
  added_.push_back(makeItem(text));
  ++size_;
}

void ItemStore::placeAdded() {
  if (added_.empty()) return;
  // A few texts go in one by one; many are sorted and merged with the rest in one pass.
  if (added_.size() * 8 >= static_cast<size_t>(size_)) return mergeAdded();
  std::vector<Item> added = std::exchange(added_, {});
  size_ -= static_cast<int>(added.size());
  for (Item& item : added) {
    const int at = sortedPosition(item);
    insertAt(at, std::move(item));
  }
}

void ItemStore::mergeAdded() {
  std::vector<Item> added = std::exchange(added_, {});
  // Sorted through a compact list of the keys' weights, which saves finding each key through
  // its item at every comparison.
  struct Sorting {
    Item* item;
    std::optional<QByteArrayView> weights;
  };
  std::vector<Sorting> sorting;
  sorting.reserve(added.size());
  for (Item& item : added) sorting.push_back({&item, item.key->weights()});
  std::stable_sort(sorting.begin(), sorting.end(), [this](const Sorting& a, const Sorting& b) {
    if (!a.weights || !b.weights) return less(*a.item, *b.item);
    const int c = os::compareWeights(*a.weights, *b.weights);
    return c != 0 ? c < 0 : QString::compare(a.item->text, b.item->text) < 0;
  });
  std::vector<Item*> order;
  order.reserve(sorting.size());
  for (const Sorting& s : sorting) order.push_back(s.item);
  std::vector<Chunk> merged;
  const auto put = [&merged](Item& item) {
    if (merged.empty() || merged.back().size() == kChunkMax) merged.emplace_back();
    merged.back().push_back(std::move(item));
  };
  auto next = order.begin();
  for (Chunk& chunk : chunks_)
    for (Item& kept : chunk) {
      // Each added text goes after those that sort before or equal to it.
      for (; next != order.end() && less(**next, kept); ++next) put(**next);
      put(kept);
    }
  for (; next != order.end(); ++next) put(**next);
  chunks_ = std::move(merged);
  validStarts_ = 0;
}

void ItemStore::removeAt(int index) {
  changed();
  const auto [c, i] = locate(index);
  Chunk& chunk = chunks_[c];
  chunk.erase(chunk.begin() + i);
  --size_;
  if (chunk.empty()) chunks_.erase(chunks_.begin() + static_cast<long>(c));
  startsChangeAfter(c);
}

void ItemStore::set(int index, const QString& text) {
  if (sorted_) {
    // A sorted list keeps its order: the text moves to its place.
    removeAt(index);
    insert(0, text);
    return;
  }
  changed();
  const auto [c, i] = locate(index);
  chunks_[c][static_cast<size_t>(i)].text = text;
}

void ItemStore::clear() {
  changed();
  chunks_.clear();
  added_.clear();
  size_ = 0;
  validStarts_ = 0;
}

int ItemStore::findPrefix(const QString& prefix, int from) const {
  settle();
  if (folded_.empty() && size_ > 0) {
    folded_.reserve(static_cast<size_t>(size_));
    for (const Chunk& chunk : chunks_)
      for (const Item& item : chunk) folded_.push_back(item.text.toCaseFolded());
  }
  const QString wanted = prefix.toCaseFolded();
  for (int i = std::max(0, from); i < size_; ++i)
    if (QStringView(folded_[static_cast<size_t>(i)]).startsWith(wanted)) return i;
  return -1;
}

}  // namespace forms
