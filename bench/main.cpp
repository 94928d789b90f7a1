// quor_bench [name ...]: runs every registered benchmark, or the named ones, and prints figures.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench.h"

namespace bench {

namespace {
// A static inside a function is built on first use, so the registrars, which run before main in
// whatever order the bench files are initialised, find a live map. A plain global could still be
// unbuilt then. The map also fixes the running order: by name, not by link order.
std::map<std::string, BenchFn>& registry() {
  static std::map<std::string, BenchFn> r;
  return r;
}
}  // namespace

// A second benchmark of the same name replaces the first.
Registrar::Registrar(const char* name, BenchFn fn) { registry()[name] = fn; }

std::vector<double> timesOf(int runs, const std::function<void()>& body,
                            const std::function<void()>& setup) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    // Before the clock is read, so that its cost stays out of the time.
    if (setup) setup();
    const auto start = std::chrono::steady_clock::now();
    body();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return times;
}

double medianSeconds(int runs, const std::function<void()>& body,
                     const std::function<void()>& setup) {
  return spreadOf(timesOf(runs, body, setup)).median;
}

// Takes its own copy, as sorting would otherwise disturb the caller's series. An empty series
// gives all zeros. For an even count the median is the upper of the two middle values, not their
// mean: 1, 2, 3, 4 has index 4 / 2 = 2, which gives 3.
Spread spreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.min = values.front();
  s.median = values[values.size() / 2];
  s.max = values.back();
  s.runs = static_cast<int>(values.size());
  return s;
}

void reportSpread(const QString& name, const Spread& s, const QString& unit) {
  std::printf("%-60s %9.1f / %9.1f / %9.1f %s (min/median/max of %d)\n", name.toUtf8().constData(),
              s.min, s.median, s.max, unit.toUtf8().constData(), s.runs);
  std::fflush(stdout);
}

void report(const QString& name, double value, const QString& unit) {
  std::printf("%-60s %12.3f %s\n", name.toUtf8().constData(), value, unit.toUtf8().constData());
  // Flushed so that figures appear as they are made even through a pipe, and stay printed if a
  // later benchmark dies.
  std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) {
  // Has to precede the QApplication, which picks its platform while it is constructed. A value
  // already set is kept, so the windows can be shown on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const auto& [name, fn] : bench::registry()) {
    // Names must match exactly; one that isn't registered runs nothing and isn't reported.
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    std::printf("== %s\n", name.c_str());
    fn();
  }
  return 0;
}
