// The settings file: its lines, every key by its form, and the favourites; then the file as the
// start-up applies it to the main window (the list fill, the geometry, the filters), and the
// state the window saves, which the next start must restore as it was.
#include "fuzz_support.h"
#include "mainwin/settingsfile.h"
#include "window_start.h"

namespace {

// The state a window started on the program folder's settings file saves.
QByteArray savedByAStart() {
  QByteArray saved;
  fuzzing::startWindow(
      [&](quor::Form1& form) { saved = quor::writeSettingsFile(form.currentSettings()); });
  return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::prepare();
  const QByteArray bytes = fuzzing::bytesOf(data, size);
  const QStringList lines = quor::splitSettingsLines(bytes);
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

  const QString file = QStringLiteral("imvsys.ini");
  fuzzing::writeProgramFile(file, bytes);
  // What a start saves, the next start restores and saves again as it was.
  const QByteArray saved = savedByAStart();
  fuzzing::writeProgramFile(file, saved);
  if (savedByAStart() != saved) fuzzing::fail("a saved state comes back otherwise");
  return 0;
}
