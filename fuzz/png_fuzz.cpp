// A PNG file through the shipped PNG plug-in, from memory as the plug-in host hands it over,
// and its answer turned into a picture and drawn as the preview does.
#include <cstring>
#include <vector>

#include "core/spitopic.h"
#include "fuzz_support.h"
#include "picture_paint.h"
#include "platform/kit/susie_plugin.h"

namespace {

int keepGoing(int, int, intptr_t) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  // The host asks with the file's first 2,048 bytes, zero-padded.
  std::vector<char> head(2048, '\0');
  std::memcpy(head.data(), data, std::min(size, head.size()));
  if (!IsSupported("fuzz.png", head.data())) return 0;
  HLOCAL info = nullptr, bits = nullptr;
  const int code = GetPicture(reinterpret_cast<const char*>(data), intptr_t(size), SPI_INPUT_MEMORY,
                              &info, &bits, keepGoing, 0);
  if (code == SPI_SUCCESS) fuzzing::paintSmall(quor::SpiResultToPic(info, bits));
  return 0;
}
