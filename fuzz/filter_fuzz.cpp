// The user filter file: the cells read into the table, which then writes again.
#include <memory>

#include "fuzz_support.h"
#include "mainwin/filterfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  auto table = std::make_unique<quor::FilterTable>();
  quor::readFilterCells(fuzzing::bytesOf(data, size), *table);
  // What it wrote reads back as what it was: written once more, it gives the same bytes.
  const QByteArray written = quor::writeFilterFile(*table);
  auto back = std::make_unique<quor::FilterTable>();
  quor::readFilterCells(written, *back);
  if (quor::writeFilterFile(*back) != written) fuzzing::fail("a written cell reads back otherwise");
  return 0;
}
