#include "platform/forms/fittext.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {
constexpr int kNarrowest = 50;  // percent of the font's own width
}

void condenseToFit(QWidget* widget, const QString& text, int room) {
  if (!widget) return;
  QFont font = widget->font();
  font.setStretch(100);
  const int needed = QFontMetrics(font).horizontalAdvance(text);
  if (needed > room && needed > 0 && room > 0) {
    int stretch = std::max(kNarrowest, 100 * room / needed);
    for (font.setStretch(stretch);
         stretch > kNarrowest && QFontMetrics(font).horizontalAdvance(text) > room;
         font.setStretch(--stretch)) {
    }
  }
  if (widget->font().stretch() != font.stretch()) widget->setFont(font);
}

void uncondense(QWidget* widget) {
  if (!widget || widget->font().stretch() == 100) return;
  QFont font = widget->font();
  font.setStretch(100);
  widget->setFont(font);
}

}  // namespace forms
