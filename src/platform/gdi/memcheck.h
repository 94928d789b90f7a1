#pragma once
// Whether memory can be read, asked without touching it: blocks handed over by plug-ins are
// checked before they are copied, and a bad address must give an answer, never a fault.
#include <cstddef>

namespace gdi {

// True when some byte of [ptr, ptr + size) cannot be read (unmapped or without read
// access), or when the range wraps around. A size of 0 is never bad, whatever the address.
// Readability is known per page: a range inside a readable page counts as readable even
// beyond the end of a smaller heap block.
bool IsBadReadPtr(const void* ptr, size_t size);

namespace detail {
// The two probes behind IsBadReadPtr, exposed for tests. The first has the kernel read one
// byte of each page from our own process: 1 readable, 0 not, -1 when the system refuses the
// call (some sandboxes do). The second, used then, has the kernel copy one byte of each page
// into a pipe: true when readable. Neither touches the memory itself.
int probeByVmRead(const void* ptr, size_t size);
bool probeByPipe(const void* ptr, size_t size);
}  // namespace detail

}  // namespace gdi
