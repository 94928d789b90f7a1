#include "platform/os/collation.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace os {

namespace {

// The collation's order of the printable ASCII characters, case folded: each one's rank from
// 1, and 0 for one that the collation ties with another or ignores (a text holding it goes
// through the collator). Within these characters the collation has no contractions or
// expansions, so comparing the ranks character by character gives the collator's order.
struct AsciiWeights {
  std::array<unsigned char, 128> rank{};
  std::array<char16_t, 128> character{};  // the folded character of each rank
};

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

AsciiWeights makeWeights() {
  const QCollator collator = makeListCollator();
  std::vector<char16_t> chars;
  for (char16_t c = 0x20; c < 0x7f; ++c)
    if (foldAscii(c) == c) chars.push_back(c);
  const auto text = [](char16_t c) { return QString(QChar(c)); };
  std::stable_sort(chars.begin(), chars.end(),
                   [&](char16_t a, char16_t b) { return collator.compare(text(a), text(b)) < 0; });
  AsciiWeights w;
  for (size_t i = 0; i < chars.size(); ++i) {
    const bool tied =
        (i > 0 && collator.compare(text(chars[i - 1]), text(chars[i])) == 0) ||
        (i + 1 < chars.size() && collator.compare(text(chars[i]), text(chars[i + 1])) == 0);
    const bool ignored = collator.compare(text(chars[i]), QString()) == 0;
    if (tied || ignored) continue;
    w.rank[chars[i]] = static_cast<unsigned char>(i + 1);
    w.character[i + 1] = chars[i];
  }
  return w;
}

const AsciiWeights& asciiWeights() {
  static const AsciiWeights weights = makeWeights();
  return weights;
}

// Each thread its own: a collator is not to be shared between threads.
const QCollator& threadCollator() {
  thread_local const QCollator collator = makeListCollator();
  return collator;
}

}  // namespace

QCollator makeListCollator() {
  QCollator c{QLocale(QLocale::Japanese, QLocale::Japan)};
  c.setCaseSensitivity(Qt::CaseInsensitive);
  c.setNumericMode(false);
  return c;
}

ListKey::ListKey(const QString& text) {
  const AsciiWeights& w = asciiWeights();
  weights_.resize(text.size());
  byTable_ = true;
  for (qsizetype i = 0; i < text.size() && byTable_; ++i) {
    const char16_t c = text[i].unicode();
    const unsigned char rank = c < 0x80 ? w.rank[foldAscii(c)] : 0;
    weights_[i] = static_cast<char>(rank);
    byTable_ = rank != 0;
  }
  if (byTable_) return;
  weights_.clear();
  // Keys of the folded text: the collator's keys keep case on some of its back ends.
  full_ = threadCollator().sortKey(text.toCaseFolded());
}

const QCollatorSortKey& ListKey::full() const {
  if (!full_) {
    const AsciiWeights& w = asciiWeights();
    QString folded(weights_.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < weights_.size(); ++i)
      folded[i] = QChar(w.character[static_cast<unsigned char>(weights_[i])]);
    full_ = threadCollator().sortKey(folded);
  }
  return *full_;
}

int ListKey::compare(const ListKey& other) const {
  if (!byTable_ || !other.byTable_) return full().compare(other.full());
  return compareWeights(weights_, other.weights_);
}

int compareWeights(QByteArrayView a, QByteArrayView b) {
  const qsizetype n = std::min(a.size(), b.size());
  if (const int c = std::memcmp(a.data(), b.data(), static_cast<size_t>(n))) return c;
  return a.size() < b.size() ? -1 : a.size() > b.size();
}

}  // namespace os
