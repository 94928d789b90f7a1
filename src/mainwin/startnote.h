#pragma once
// The file the start-up previews, noted in the program folder while its preview runs: a file
// whose preview ended the program is still noted at the next start, which does not show it
// again.
#include <QString>

namespace quor {

// True when the last start's preview of this file never finished.
bool previewEndedLastStart(const QString& file);

// Notes the file until the preview is done (the object's end); a note of a file that ended a
// start stays in place for the starts after it.
class StartPreviewNote {
 public:
  explicit StartPreviewNote(const QString& file);
  ~StartPreviewNote();
  StartPreviewNote(const StartPreviewNote&) = delete;
  StartPreviewNote& operator=(const StartPreviewNote&) = delete;
};

}  // namespace quor
