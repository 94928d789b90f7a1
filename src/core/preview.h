#pragma once
// Showing the selected file in the preview area by its file type, the pointer, and opening
// files with their associated programs.
#include <QString>

#include "core/builtinfilters.h"

namespace quor {

class MainForm;

void ViewFile(MainForm& form);
// Opens the selected file in the media panel (and plays it or ticks repeat as the settings say).
void MediaSteps(MainForm& form);
// Asks before a file above 102,400 bytes is read whole as text; true to read it. Throws
// lang::Error 53/76 when the file is missing.
bool ConfirmLargeText(const QString& path);
// Empties the picture, the text, the media control and the browser.
void ClearPreview(MainForm& form);
// The window caption (AppTitle, " - ", the current folder) and the info label.
void WriteFolderCaption(MainForm& form);
void WriteInfoLabel(MainForm& form);
// The main window's mouse pointer: 0 default, 11 hourglass.
void SetPointer(MainForm& form, int pointer);
// Opens the selected file with its associated program after a question.
void OpenAssoc(MainForm& form);
// Opens any path with its default action, without a question.
void ShellOpen(const QString& path);

}  // namespace quor
