#include "platform/gdi/blockalloc.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace gdi {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kLargeBlock = 2 * kHugePage;

// In front of every block: how to give it back.
struct alignas(16) Header {
  void* base;     // what malloc or mmap returned
  size_t mapped;  // the mapping's length; 0 for a malloc block
};

void* mapLarge(size_t bytes) {
  if (bytes > SIZE_MAX - 2 * kHugePage) return nullptr;
  // Room to put the data on a huge-page boundary with the header just in front of it.
  const size_t length = bytes + 2 * kHugePage;
  void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  const uintptr_t first = reinterpret_cast<uintptr_t>(base) + sizeof(Header);
  auto* data = reinterpret_cast<char*>((first + kHugePage - 1) & ~(kHugePage - 1));
  madvise(data, (bytes + kHugePage - 1) & ~(kHugePage - 1), MADV_HUGEPAGE);
  new (data - sizeof(Header)) Header{base, length};
  return data;
}

}  // namespace

void* allocBlock(size_t bytes, bool zeroed) {
  if (bytes >= kLargeBlock) return mapLarge(bytes);
  const size_t total = sizeof(Header) + (bytes ? bytes : 1);
  void* base = zeroed ? std::calloc(1, total) : std::malloc(total);
  if (!base) return nullptr;
  auto* header = new (base) Header{base, 0};
  return header + 1;
}

void freeBlock(void* block) {
  if (!block) return;
  const Header* header = static_cast<const Header*>(block) - 1;
  if (header->mapped) {
    munmap(header->base, header->mapped);
  } else {
    std::free(header->base);
  }
}

}  // namespace gdi
