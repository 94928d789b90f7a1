#include "platform/gdi/memcheck.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace gdi {

namespace {

size_t pageSize() {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

// The address of one byte in each page of the range, first byte first.
template <typename F>
bool forEachPage(uintptr_t start, size_t size, F&& visit) {
  const uintptr_t last = start + size - 1;
  for (uintptr_t at = start;;) {
    if (!visit(at)) return false;
    const uintptr_t next = (at & ~(pageSize() - 1)) + pageSize();
    if (next == 0 || next > last) return true;
    at = next;
  }
}

}  // namespace

namespace detail {

int probeByVmRead(const void* ptr, size_t size) {
  // One byte per page, a batch of pages per call; a short count means a page faulted.
  constexpr size_t kBatch = 512;
  std::vector<iovec> remote;
  remote.reserve(kBatch);
  char sink[kBatch];
  int result = 1;
  auto flush = [&]() -> bool {
    if (remote.empty()) return true;
    iovec local{sink, remote.size()};
    const ssize_t got = process_vm_readv(getpid(), &local, 1, remote.data(), remote.size(), 0);
    if (got < 0 && errno != EFAULT) {
      result = -1;
    } else if (got != static_cast<ssize_t>(remote.size())) {
      result = 0;
    }
    remote.clear();
    return result == 1;
  };
  forEachPage(reinterpret_cast<uintptr_t>(ptr), size, [&](uintptr_t at) {
    remote.push_back({reinterpret_cast<void*>(at), 1});
    return remote.size() < kBatch || flush();
  });
  if (result == 1) flush();
  return result;
}

bool probeByPipe(const void* ptr, size_t size) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  char sink;
  const bool ok = forEachPage(reinterpret_cast<uintptr_t>(ptr), size, [&](uintptr_t at) {
    if (write(fds[1], reinterpret_cast<const void*>(at), 1) != 1) return false;
    return read(fds[0], &sink, 1) == 1;
  });
  close(fds[0]);
  close(fds[1]);
  return ok;
}

}  // namespace detail

bool IsBadReadPtr(const void* ptr, size_t size) {
  if (size == 0) return false;
  const uintptr_t start = reinterpret_cast<uintptr_t>(ptr);
  if (ptr == nullptr || start + (size - 1) < start) return true;
  // Once the kernel refuses reading our own memory, use the pipe from then on.
  static std::atomic<bool> vmReadRefused{false};
  if (!vmReadRefused.load(std::memory_order_relaxed)) {
    const int answer = detail::probeByVmRead(ptr, size);
    if (answer >= 0) return answer == 0;
    vmReadRefused.store(true, std::memory_order_relaxed);
  }
  return !detail::probeByPipe(ptr, size);
}

}  // namespace gdi
