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
  // What was read can always be written again.
  (void)quor::writeSettingsFile(record);
  return 0;
}
