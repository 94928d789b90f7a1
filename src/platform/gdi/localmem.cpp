#include "platform/gdi/localmem.h"

#include "platform/gdi/blockalloc.h"

#include <mutex>
#include <unordered_map>

namespace {

struct Block {
  void* data = nullptr;
  size_t size = 0;
  bool moveable = false;
  int locks = 0;
};

// Every live block by its handle, so a stray or repeated free is recognised and refused
// instead of corrupting the heap. A moveable block's handle is the address of its record,
// which cannot collide with the address of a live fixed block.
struct Registry {
  std::mutex mutex;
  std::unordered_map<void*, Block*> blocks;
};

Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: plug-ins may free at exit
  return *r;
}

Block* findLocked(Registry& r, HLOCAL mem) {
  const auto it = r.blocks.find(mem);
  return it == r.blocks.end() ? nullptr : it->second;
}

}  // namespace

extern "C" {

HLOCAL LocalAlloc(unsigned int flags, size_t bytes) {
  if ((flags & ~(LMEM_MOVEABLE | LMEM_ZEROINIT)) != 0) return nullptr;
  void* data = gdi::allocBlock(bytes, (flags & LMEM_ZEROINIT) != 0);
  if (!data) return nullptr;
  auto* block = new Block{data, bytes, (flags & LMEM_MOVEABLE) != 0, 0};
  HLOCAL handle = block->moveable ? static_cast<HLOCAL>(block) : data;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.blocks.emplace(handle, block);
  return handle;
}

void* LocalLock(HLOCAL mem) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Block* block = findLocked(r, mem);
  if (!block) return nullptr;
  if (block->moveable) ++block->locks;
  return block->data;
}

int LocalUnlock(HLOCAL mem) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Block* block = findLocked(r, mem);
  if (!block || !block->moveable || block->locks == 0) return 0;
  return --block->locks > 0 ? 1 : 0;
}

HLOCAL LocalFree(HLOCAL mem) {
  Block* block = nullptr;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.blocks.find(mem);
    if (it == r.blocks.end()) return mem;
    block = it->second;
    r.blocks.erase(it);
  }
  gdi::freeBlock(block->data);
  delete block;
  return nullptr;
}

size_t LocalSize(HLOCAL mem) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const Block* block = findLocked(r, mem);
  return block ? block->size : 0;
}

}  // extern "C"
