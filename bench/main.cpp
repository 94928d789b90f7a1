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
std::map<std::string, BenchFn>& registry() {
  static std::map<std::string, BenchFn> r;
  return r;
}
}  // namespace

Registrar::Registrar(const char* name, BenchFn fn) { registry()[name] = fn; }

double medianSeconds(int runs, const std::function<void()>& body,
                     const std::function<void()>& setup) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (setup) setup();
    const auto start = std::chrono::steady_clock::now();
    body();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void report(const QString& name, double value, const QString& unit) {
  std::printf("%-60s %12.3f %s\n", name.toUtf8().constData(), value, unit.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const auto& [name, fn] : bench::registry()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    std::printf("== %s\n", name.c_str());
    fn();
  }
  return 0;
}
