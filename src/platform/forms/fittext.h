#pragma once
// Captions at their design geometry: the substitute for the design font runs wider than the
// font the forms were laid out for, so a caption that would be clipped is drawn condensed.
#include <QString>

class QWidget;

namespace forms {

// Condenses the widget's font horizontally just enough that `text` fits in `room` pixels
// (down to half its width); where it fits, the font keeps its own width.
void condenseToFit(QWidget* widget, const QString& text, int room);
// Gives the widget's font back its own width.
void uncondense(QWidget* widget);

}  // namespace forms
