#pragma once
// Placing the preview panes below the splitter and the picture's scroll ranges.
namespace quor {

class MainForm;

void ViewLayout(MainForm& form);

}  // namespace quor
