// quor_bench [name ...]: runs every registered benchmark, or the named ones, and prints figures.
// quor_bench --case NAME: runs one case of a benchmark that starts it in a process of its own.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench.h"

namespace bench {

namespace {
// Built on first use, because registrars may run while other source files' globals are still being
// set up, in an order the language does not fix. The map keeps names sorted, so benchmarks run in
// name order, and a name registered twice keeps only the later function.
std::map<std::string, BenchFn>& registry() {
  static std::map<std::string, BenchFn> r;
  return r;
}
std::map<std::string, BenchFn>& cases() {
  static std::map<std::string, BenchFn> c;
  return c;
}

constexpr const char* kCaseArgument = "--case";

// The peak resident size of this process, from its status.
double peakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // The kernel gives this figure in kB, so "VmHWM: 20480 kB" is cut to "20480" and comes back as
  // 20 MiB.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}

}  // namespace

void registerCase(const char* name, BenchFn body) { cases()[name] = body; }

// The child's half of runCase: its one line of two numbers, milliseconds then peak MiB, is what
// the parent parses. A case that throws a std::exception still reports the time and memory used up
// to the throw.
bool runCaseHere(const char* name) {
  const auto it = cases().find(name);
  if (it == cases().end()) return false;
  const auto start = std::chrono::steady_clock::now();
  try {
    it->second();
  } catch (const std::exception&) {
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%f %f\n", ms, peakMiB());
  return true;
}

// A process of its own gives the case a peak memory figure that earlier benchmarks have not
// raised. The case must print nothing to standard output, since anything but exactly two
// space-separated values counts as a failed run; standard error passes through to the terminal.
CaseFigures runCase(const char* name, int limitSeconds) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kCaseArgument), QString::fromUtf8(name)});
  CaseFigures figures;
  if (!child.waitForFinished(limitSeconds * 1000)) {
    child.kill();
    // Waits without a limit so the killed child is gone before its QProcess is destroyed.
    child.waitForFinished(-1);
    figures.stopped = QStringLiteral("stopped after %1 s").arg(limitSeconds);
    return figures;
  }
  const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
  if (child.exitStatus() != QProcess::NormalExit || values.size() != 2) {
    figures.stopped = QStringLiteral("ended: %1").arg(child.errorString());
    return figures;
  }
  figures.ms = values[0].toDouble();
  figures.peakMiB = values[1].toDouble();
  return figures;
}

Registrar::Registrar(const char* name, BenchFn fn) { registry()[name] = fn; }

std::vector<double> timesOf(int runs, const std::function<void()>& body,
                            const std::function<void()>& setup) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    // Runs before every timed call and stays outside the clock; an empty function is skipped.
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

Spread spreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.min = values.front();
  // With an even count this is the upper of the two middle values: of 4 sorted values, the third.
  s.median = values[values.size() / 2];
  s.max = values.back();
  s.runs = static_cast<int>(values.size());
  return s;
}

void reportSpread(const QString& name, const Spread& s, const QString& unit) {
  std::printf("%-60s %9.1f / %9.1f / %9.1f %s (min/median/max of %d)\n", name.toUtf8().constData(),
              s.min, s.median, s.max, unit.toUtf8().constData(), s.runs);
  // Piped output is block-buffered, so without this a figure would not appear as soon as it is
  // measured.
  std::fflush(stdout);
}

void report(const QString& name, double value, const QString& unit) {
  std::printf("%-60s %12.3f %s\n", name.toUtf8().constData(), value, unit.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform when constructed. A value already set
  // wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == bench::kCaseArgument)
    return bench::runCaseHere(argv[2]) ? 0 : 2;
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const auto& [name, fn] : bench::registry()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    std::printf("== %s\n", name.c_str());
    fn();
  }
  return 0;
}
