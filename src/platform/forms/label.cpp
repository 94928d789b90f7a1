#include "platform/forms/label.h"

#include <QLabel>
#include <QPalette>
#include <utility>

#include "platform/forms/fittext.h"
#include "platform/forms/framestep.h"

namespace forms {

Label::Label() = default;
Label::~Label() = default;

QLabel* Label::label() const { return static_cast<QLabel*>(widget_.data()); }

void Label::create(Container& parent, double left, double top, double width, double height,
                   const QString& caption, bool visible) {
  auto* l = new QLabel;
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  attach(parent, l, left, top, width, height, visible);
  caption_ = caption;
  l->setText(caption);
  fitCaption();
}

void Label::applyGeometry() {
  Control::applyGeometry();
  fitCaption();
}

void Label::fitCaption() {
  // One line of caption in the design width; labels that wrap or size themselves need none.
  if (!label() || autoSize_ || wordWrap_) return;
  const QString caption = Caption();
  if (caption.contains(u'\n')) return;
  const QMargins m = label()->contentsMargins();
  condenseToFit(label(), caption, label()->width() - m.left() - m.right() - 2 * label()->margin());
}

QString Label::Caption() const {
  if (make_) caption_ = std::exchange(make_, nullptr)();
  return caption_;
}

void Label::setCaption(const QString& caption) {
  const bool changed = Change && caption != Caption();
  caption_ = caption;
  make_ = nullptr;
  requestShow();
  if (changed) Change();
}

void Label::setCaptionFrom(std::function<QString()> make) {
  if (Change || autoSize_) return setCaption(make());
  make_ = std::move(make);
  requestShow();
}

void Label::requestShow() {
  if (autoSize_) {
    showCaption();  // its size follows at once
  } else if (label()) {
    if (!shown_) shown_ = std::make_unique<FrameStep>([this] { showCaption(); });
    shown_->request();
  }
}

void Label::showCaption() {
  if (label()) label()->setText(Caption());
  if (autoSize_) fitToText();
  fitCaption();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  if (!on) return;
  // The caption was condensed to the design width at creation; a label sized to its text
  // shows it at the font's own width.
  uncondense(label());
  fitToText();
}

void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  if (!label()) return;
  label()->setWordWrap(on);
  // A caption that wraps needs no condensing to one line.
  if (on) uncondense(label());
}

void Label::fitToText() {
  if (!label() || !container()) return;
  const QSize hint = label()->sizeHint();
  Control::setWidth(hint.width() / container()->pixelsPerUnitX());
  Control::setHeight(hint.height() / container()->pixelsPerUnitY());
}

void Label::setBuddy(Control& control) { label()->setBuddy(control.widget()); }

void Label::setForeColor(const QColor& c) {
  QPalette pal = label()->palette();
  pal.setColor(QPalette::WindowText, c);
  label()->setPalette(pal);
}

}  // namespace forms
