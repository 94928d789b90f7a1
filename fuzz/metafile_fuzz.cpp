// Metafiles (placeable and plain) through the player, drawn once.
#include "fuzz_support.h"
#include "picture_paint.h"
#include "platform/gdi/metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  fuzzing::paintSmall(gdi::metafilePicture(fuzzing::bytesOf(data, size)));
  return 0;
}
