// A plug-in's answer: the input is split into the information block and the pixel block
// (the first byte tells how long the information block is, in units of 4 bytes), each
// handed over as a local-memory block of exactly that size, as a plug-in allocates them.
#include <cstring>

#include "core/spitopic.h"
#include "fuzz_support.h"
#include "picture_paint.h"

namespace {

HLOCAL blockOf(const uint8_t* data, size_t size, bool moveable) {
  HLOCAL handle = LocalAlloc(moveable ? LMEM_MOVEABLE : LMEM_FIXED, size);
  if (!handle) return nullptr;
  if (size) std::memcpy(LocalLock(handle), data, size);
  LocalUnlock(handle);
  return handle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  if (size < 1) return 0;
  const size_t infoBytes = std::min<size_t>(size - 1, size_t(data[0] & 0x7F) * 4);
  const bool moveable = (data[0] & 0x80) != 0;
  HLOCAL info = blockOf(data + 1, infoBytes, moveable);
  HLOCAL bits = blockOf(data + 1 + infoBytes, size - 1 - infoBytes, !moveable);
  fuzzing::paintSmall(quor::SpiResultToPic(info, bits));
  return 0;
}
