#include "mainwin/startnote.h"

#include "platform/lang/error.h"
#include "platform/os/appfolder.h"
#include "platform/os/codec.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

constexpr qsizetype kMaxNoteBytes = 65536;

QString notePath() { return os::joinPath(os::AppPath(), QStringLiteral("imvstart.tmp")); }

}  // namespace

bool previewEndedLastStart(const QString& file) {
  QString noted;
  lang::skipOnFailure(
      [&] { noted = os::decodeFileText(os::readFileHead(notePath(), kMaxNoteBytes).bytes); });
  return !noted.isEmpty() && noted.compare(file, Qt::CaseInsensitive) == 0;
}

StartPreviewNote::StartPreviewNote(const QString& file) {
  lang::skipOnFailure([&] { os::writeFileAtomic(notePath(), os::encodeFileText(file)); });
}

StartPreviewNote::~StartPreviewNote() {
  lang::skipOnFailure([] { os::deleteFile(notePath()); });
}

}  // namespace quor
