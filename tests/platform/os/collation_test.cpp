#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/os/collation.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// Names of printable ASCII take their order from a table; it must be the collator's own.
TEST(ListKey, OrdersAsTheCollatorDoesWithoutCase) {
  const QCollator collator = os::makeListCollator();
  std::mt19937 random(23);
  // Mostly punctuation and digits around a few letters: where a table could go wrong.
  const QString alphabet = QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@AbCz[\\]^_`{|}~");
  std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1), length(0, 6);
  std::vector<QString> texts = {QStringLiteral("データ"), QStringLiteral("Ärger"),
                                QStringLiteral("a\tb"), QStringLiteral("ab"), QString()};
  for (int i = 0; i < 400; ++i) {
    QString t;
    for (int n = length(random); n > 0; --n) t += alphabet[pick(random)];
    texts.push_back(t);
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = 0; j < texts.size(); j += 7) {
      const QString &a = texts[i], &b = texts[j];
      ASSERT_EQ(sign(os::ListKey(a).compare(os::ListKey(b))),
                sign(collator.compare(a.toCaseFolded(), b.toCaseFolded())))
          << a.toStdString() << " / " << b.toStdString();
    }
}

TEST(ListKey, IsJapaneseWhateverTheLocale) {
  // Symbols before digits before letters, without case.
  const QStringList sorted = {"c:\\<D>", "c:\\1\\<F>", "c:\\Adir\\<D>", "c:\\adir2\\<D>"};
  for (int i = 1; i < sorted.size(); ++i)
    EXPECT_LT(os::ListKey(sorted[i - 1]).compare(os::ListKey(sorted[i])), 0)
        << sorted[i].toStdString();
  EXPECT_EQ(os::ListKey("ABC").compare(os::ListKey("abc")), 0);
}

}  // namespace
