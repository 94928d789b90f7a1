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

// Work measured in a process of its own: this command started afresh with "--case NAME"
// (never a fork of this process, whose threads would be missing in the copy). An exception
// thrown ends the case as a refusal would.
void registerCase(const char* name, BenchFn body);
struct CaseFigures {
  QString stopped;     // why the case did not finish; empty when it did
  double ms = 0;       // the case's own time, the process start not counted
  double peakMiB = 0;  // the process's peak resident size
};
CaseFigures runCase(const char* name, int limitSeconds);
// Runs a registered case in this process and prints its figures for runCase; false when
// there is none of the name.
bool runCaseHere(const char* name);

}  // namespace bench

#define QUOR_BENCH(name)                                               \
  static void bench_##name();                                          \
  static const bench::Registrar registrar_##name(#name, bench_##name); \
  static void bench_##name()
