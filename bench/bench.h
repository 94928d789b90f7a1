#pragma once
// The benchmark command's small framework: each measured area registers a function that
// prints its figures. Nothing here asserts.
#include <QString>
#include <functional>
#include <vector>

namespace bench {

using BenchFn = void (*)();

struct Registrar {
  Registrar(const char* name, BenchFn fn);
};

// Median wall time in seconds of `runs` runs of `body`; `setup` runs before each run and is
// not timed.
double medianSeconds(int runs, const std::function<void()>& body,
                     const std::function<void()>& setup = {});

// Prints one figure: "name: value unit".
void report(const QString& name, double value, const QString& unit);

// The fastest, middle and slowest of a series of runs.
struct Spread {
  double min = 0, median = 0, max = 0;
  int runs = 0;
};
Spread spreadOf(std::vector<double> values);
// Wall times in seconds of `runs` runs of `body`, `setup` untimed before each.
std::vector<double> timesOf(int runs, const std::function<void()>& body,
                            const std::function<void()>& setup = {});
// Prints "name  min / median / max unit (n runs)".
void reportSpread(const QString& name, const Spread& spread, const QString& unit);

}  // namespace bench

#define QUOR_BENCH(name)                                               \
  static void bench_##name();                                          \
  static const bench::Registrar registrar_##name(#name, bench_##name); \
  static void bench_##name()
