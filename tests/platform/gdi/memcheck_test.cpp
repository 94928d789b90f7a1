/*
 * Puts one table of address ranges to each available way of asking whether memory can be read, and
 * expects the same answer from all of them. The ranges end at, or run one byte past, the protected
 * page behind a guarded block.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/memcheck.h"
#include "support/guarded_block.h"

using testing_support::GuardedBlock;

namespace {

// True from bad means the range cannot be read. The lambdas below turn round the results of the
// detail functions to fit that.
struct Probe {
  std::string name;
  std::function<bool(const void*, size_t)> bad;
};

std::vector<Probe> probes() {
  std::vector<Probe> out = {
      {"IsBadReadPtr", gdi::IsBadReadPtr},
      {"pipe", [](const void* p, size_t n) { return !gdi::detail::probeByPipe(p, n); }}};
  // The vector itself is certainly readable, so a negative result here says nothing about the
  // memory, and this probe is left out.
  if (gdi::detail::probeByVmRead(&out, 1) >= 0) {
    out.push_back(
        {"vm read", [](const void* p, size_t n) { return gdi::detail::probeByVmRead(p, n) == 0; }});
  }
  return out;
}

}  // namespace

TEST(ReadCheck, ReadableAndUnreadableRanges) {
  const long page = sysconf(_SC_PAGESIZE);
  // More pages than one batch of the kernel probe, so the last batch counts too.
  GuardedBlock big(600 * page + 5);
  GuardedBlock small(3);
  std::vector<char> heap(100);
  int onStack = 0;
  const void* unmapped = testing_support::unmappedAddress();
  struct Case {
    const char* what;
    const void* ptr;
    size_t size;
    bool bad;
  } cases[] = {
      {"heap block", heap.data(), heap.size(), false},
      {"stack", &onStack, sizeof onStack, false},
      {"whole guarded block", big.data(), big.size(), false},
      {"one byte past it", big.data(), big.size() + 1, true},
      {"last byte", big.end() - 1, 1, false},
      {"protected page", big.end(), 1, true},
      {"small block", small.data(), 3, false},
      {"small block and one more", small.data(), 4, true},
      {"null", nullptr, 1, true},
      {"null, size 0", nullptr, 0, false},
      {"unmapped", unmapped, 16, true},
      {"wrapping range", heap.data(), static_cast<size_t>(-1), true},
  };
  for (const Probe& probe : probes()) {
    for (const Case& c : cases) {
      // Empty and wrapping ranges go to the public function alone; the inner probes are not held
      // to an answer for them.
      if (c.size == 0 && probe.name != "IsBadReadPtr") continue;
      if (c.size == static_cast<size_t>(-1) && probe.name != "IsBadReadPtr") continue;
      EXPECT_EQ(probe.bad(c.ptr, c.size), c.bad) << probe.name << ": " << c.what;
    }
  }
}
