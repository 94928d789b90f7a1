// Yielding once per item in a long loop must stay cheap.
#include "bench.h"
#include "platform/lang/events.h"

QUOR_BENCH(doevents_100k) {
  const double t = bench::medianSeconds(5, [] {
    for (int i = 0; i < 100000; ++i) lang::DoEvents();
  });
  bench::report("DoEvents x 100,000 (median of 5)", t * 1000, "ms");
}
