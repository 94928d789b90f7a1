#pragma once
// Memory for blocks that may be large (pixel rows, plug-in results). Large blocks come
// straight from the kernel, zeroed, with huge pages asked for: a decoded photo of tens of
// megabytes is written once into fresh memory, and 4 KB pages would cost a fault each.
#include <cstddef>

namespace gdi {

// A block of `bytes` bytes (at least 1), 16-byte aligned; zeroed when asked, and always
// for large blocks. nullptr when out of memory.
void* allocBlock(size_t bytes, bool zeroed);
// Frees a block of allocBlock; nullptr is ignored.
void freeBlock(void* block);

}  // namespace gdi
