// Any file through the picture loader, which tells the format by the content.
#include "fuzz_support.h"
#include "picture_paint.h"
#include "platform/gdi/loader.h"
#include "platform/lang/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  try {
    fuzzing::paintSmall(gdi::loadPictureFromBytes(fuzzing::bytesOf(data, size)));
  } catch (const lang::Error&) {
    // Content the loader does not read: the preview shows nothing.
  }
  return 0;
}
