/*
 * Asks the system for folder paths and cuts each result at its first NUL, the Windows folder once
 * at construction, a shell folder at each call.
 */
#include "core/knowndir.h"

#include "platform/os/knownfolders.h"

namespace quor {

namespace {
constexpr int kWindowsBuffer = 256;
constexpr int kPathBuffer = 260;
}  // namespace

SpecialDir::SpecialDir() {
  QString buffer;
  os::GetWindowsDirectory(buffer, kWindowsBuffer);
  windows_ = DelNull(buffer);
}

QString SpecialDir::SpecialDirPath(int folderNumber) const {
  QString buffer;
  if (!os::SHGetSpecialFolderPath(folderNumber, buffer, kPathBuffer)) return QString();
  return DelNull(buffer);
}

QString SpecialDir::DelNull(const QString& text) {
  const int nul = static_cast<int>(text.indexOf(QChar(0)));
  // The part before a NUL is returned as it stands, blanks kept; only a text without a NUL reaches
  // the trimming below.
  if (nul >= 0) return text.left(nul);
  // Blanks only, as the runtime's Trim does.
  int begin = 0, end = static_cast<int>(text.size());
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

}  // namespace quor
