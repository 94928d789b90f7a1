#include "platform/lang/random.h"

#include <chrono>
#include <random>

namespace lang {

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 gen(0x51u);
  return gen;
}
}  // namespace

void Randomize() {
  static uint64_t calls = 0;
  // Mix in a counter: two seeds within one clock tick must still differ.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator().seed(static_cast<uint64_t>(now) ^ (++calls * 0x9E3779B97F4A7C15ull));
}

void Randomize(uint64_t seed) { generator().seed(seed); }

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

int RandomBetween(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(generator());
}

}  // namespace lang
