#pragma once
// Captions at their design geometry: the substitute for the design font runs wider than the
// font the forms were laid out for, so a caption that would be clipped is drawn condensed.
#include <QString>

class QAbstractButton;
class QFont;
class QTextLayout;
class QWidget;

namespace forms {

// Condenses the widget's font horizontally just enough that `text` fits in `room` pixels
// (down to half its width); where it fits, the font keeps its own width.
void condenseToFit(QWidget* widget, const QString& text, int room);
// The same for a check box's or option button's caption beside its indicator.
void condenseCaptionOf(QAbstractButton* button);
// The same for a caption wrapped into `width` x `height` pixels, condensed by at most a
// quarter: a caption that does not fit even so keeps the font's own width.
void condenseToFitWrapped(QWidget* widget, const QString& text, int width, int height);
// A caption as shown with its access key: "&&" is one "&", a lone "&" is dropped and the
// character after it is the key (its position in `key`, -1 without one).
QString withoutAccessKey(const QString& caption, int* key = nullptr);
// Gives the widget's font back its own width.
void uncondense(QWidget* widget);

// Lays `text` out in lines of `width` pixels as a wrapping label draws it: broken between
// words or after a ";" of a list, and a word longer than a line where the line is full. Line
// breaks in the text ("\r\n", "\n") start a new line; the character at `underline` (an
// access key) is drawn underlined. The height of the lines, in pixels.
int layOutWrapped(QTextLayout& layout, const QString& text, const QFont& font, int width,
                  int underline = -1);

}  // namespace forms
