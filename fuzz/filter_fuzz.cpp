// The user filter file: the cells read into the table, which then writes again; then the file
// as the start-up reads it, with the filter box rebuilt from it.
#include <memory>

#include "fuzz_support.h"
#include "mainwin/filterfile.h"
#include "window_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  auto table = std::make_unique<quor::FilterTable>();
  quor::readFilterCells(fuzzing::bytesOf(data, size), *table);
  // What it wrote reads back as what it was: written once more, it gives the same bytes.
  const QByteArray written = quor::writeFilterFile(*table);
  auto back = std::make_unique<quor::FilterTable>();
  quor::readFilterCells(written, *back);
  if (quor::writeFilterFile(*back) != written) fuzzing::fail("a written cell reads back otherwise");

  // The filters are read at start when there are settings to restore.
  fuzzing::writeProgramFile(QStringLiteral("imvsys.ini"), "LastPath=c:\\\r\n");
  fuzzing::writeProgramFile(QStringLiteral("Viv011.vaf"), fuzzing::bytesOf(data, size));
  fuzzing::startWindow([&](quor::Form1& form) {
    if (!(form.shared.FilterTable == *table)) fuzzing::fail("the window reads other filters");
    form.rebuildUserFilterItems();
  });
  return 0;
}
