// The user filter file: the cells read into the table, which then writes again.
#include <memory>

#include "fuzz_support.h"
#include "mainwin/filterfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  auto table = std::make_unique<quor::FilterTable>();
  quor::readFilterCells(fuzzing::bytesOf(data, size), *table);
  return 0;
}
