// The settings file: its lines, every key by its form, and the favourites.
#include "fuzz_support.h"
#include "mainwin/settingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  const QStringList lines = quor::splitSettingsLines(fuzzing::bytesOf(data, size));
  const quor::SettingsRecord record = quor::parseSettings(lines);
  quor::FavPathSlots favourites;
  int count = 0;
  quor::readFavouriteLines(lines, favourites, count);
  // What was read can always be written again, and what was written reads back as what
  // it was: written once more, it gives the same bytes (a text that cannot stand on one line
  // is left off the file, so the first read may hold more than the file keeps).
  const QByteArray written = quor::writeSettingsFile(record);
  const quor::SettingsRecord back = quor::parseSettings(quor::splitSettingsLines(written));
  if (quor::writeSettingsFile(back) != written)
    fuzzing::fail("a written value reads back otherwise");
  return 0;
}
