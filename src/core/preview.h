#pragma once
// Showing the selected file in the preview area by its file type, and the pointer.
namespace quor {

class MainForm;

void ViewFile(MainForm& form);
// The main window's mouse pointer: 0 default, 11 hourglass.
void SetPointer(MainForm& form, int pointer);

}  // namespace quor
