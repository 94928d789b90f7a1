#include "platform/forms/fittext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <functional>

namespace forms {

namespace {
constexpr int kNarrowest = 50;  // percent of the font's own width
// A text of several lines is read, not glanced at: it is condensed less far, and past that
// shown at the font's own width with what its lines hold.
constexpr int kNarrowestWrapped = 75;

QFont atStretch(QFont font, int stretch) {
  font.setStretch(stretch);
  return font;
}

// The widest stretch, from the font's own width down to `floor` percent, at which `fits`
// holds (widths shrink as the stretch does); `floor` when none.
int widestFitting(const QFont& font, int floor, const std::function<bool(const QFont&)>& fits) {
  if (fits(atStretch(font, 100))) return 100;
  int lo = floor, hi = 99;  // the answer lies in [lo, hi]
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fits(atStretch(font, mid)))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

void setStretch(QWidget* widget, int stretch) {
  if (widget->font().stretch() == stretch) return;
  widget->setFont(atStretch(widget->font(), stretch));
}
}  // namespace

void condenseToFit(QWidget* widget, const QString& text, int room) {
  if (!widget) return;
  const QFont font = atStretch(widget->font(), 100);
  const int needed = QFontMetrics(font).horizontalAdvance(text);
  const bool squeeze = needed > room && needed > 0 && room > 0;
  setStretch(widget, squeeze
                         ? widestFitting(font, kNarrowest,
                                         [&](const QFont& f) {
                                           return QFontMetrics(f).horizontalAdvance(text) <= room;
                                         })
                         : 100);
}

void condenseCaptionOf(QAbstractButton* button) {
  if (!button) return;
  // The caption's room is what the indicator and its spacing leave.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
  const QRect contents = button->style()->subElementRect(
      box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
  condenseToFit(button, withoutAccessKey(button->text()), contents.width() - 2);
}

void condenseToFitWrapped(QWidget* widget, const QString& text, int width, int height) {
  if (!widget) return;
  const QFont font = atStretch(widget->font(), 100);
  auto fits = [&](const QFont& f) {
    QTextLayout layout;
    return layOutWrapped(layout, text, f, width) <= height;
  };
  const bool squeeze = width > 0 && height > 0 && !text.isEmpty() && !fits(font);
  int stretch = 100;
  if (squeeze && fits(atStretch(font, kNarrowestWrapped)))
    stretch = widestFitting(font, kNarrowestWrapped, fits);
  setStretch(widget, stretch);
}

QString withoutAccessKey(const QString& caption, int* key) {
  QString shown;
  if (key) *key = -1;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != u'&' && key && *key < 0) *key = static_cast<int>(shown.size());
    }
    shown += caption[i];
  }
  return shown;
}

void uncondense(QWidget* widget) {
  if (!widget) return;
  setStretch(widget, 100);
}

int layOutWrapped(QTextLayout& layout, const QString& text, const QFont& font, int width,
                  int underline) {
  // A list joined by ";" may break after each ";"; the space added for it has no width.
  QString lines;
  int key = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') continue;
    if (i == underline) key = static_cast<int>(lines.size());
    lines += text[i] == u'\n' ? QChar(QChar::LineSeparator) : text[i];
    if (text[i] == u';' && i + 1 < text.size()) lines += QChar(0x200B);
  }
  layout.setText(lines);
  layout.setFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  if (key >= 0) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    layout.setFormats({{key, 1, underlined}});
  }
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(y));
}

}  // namespace forms
