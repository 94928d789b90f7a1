#include "platform/forms/label.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTextLayout>
#include <utility>

#include "platform/forms/fittext.h"
#include "platform/forms/framestep.h"

namespace forms {

namespace {

// A label whose wrapped caption breaks as the classic label's does: between words, and inside a
// word that is longer than a line where the line is full.
class CaptionLabel final : public QLabel {
 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!wordWrap()) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int key = -1;
    const QString shown = buddy() ? withoutAccessKey(text(), &key) : text();
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) key = -1;
    QTextLayout layout;
    layOutWrapped(layout, shown, font(), room.width(), key);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(room);
    layout.draw(&painter, room.topLeft());
  }
};

}  // namespace

Label::Label() = default;
// Defined here because the header only declares FrameStep, and unique_ptr needs the complete type
// to delete it.
Label::~Label() = default;

QLabel* Label::label() const { return static_cast<QLabel*>(widget_.data()); }

void Label::create(Container& parent, double left, double top, double width, double height,
                   const QString& caption, bool visible) {
  auto* l = new CaptionLabel;
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  attach(parent, l, left, top, width, height, visible);
  caption_ = caption;
  l->setText(caption);
  fitCaption();
}

void Label::applyGeometry() {
  // The new width must be in place first, since fitCaption reads it.
  Control::applyGeometry();
  fitCaption();
}

void Label::fitCaption() {
  // The caption in the design rectangle: one line in its width, or the lines its height holds;
  // a label sized to its text needs none.
  if (!label() || autoSize_) return;
  const QRect room = label()->contentsRect().adjusted(label()->margin(), label()->margin(),
                                                      -label()->margin(), -label()->margin());
  const QString caption = Caption();
  const QString shown = label()->buddy() ? withoutAccessKey(caption) : caption;
  if (wordWrap_)
    condenseToFitWrapped(label(), shown, room.width(), room.height());
  else if (!caption.contains(u'\n'))
    condenseToFit(label(), shown, room.width());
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
  // A caption that wraps is condensed, if at all, to the lines it has, not to one.
  fitCaption();
}

void Label::fitToText() {
  if (!label() || !container()) return;
  const QSize hint = label()->sizeHint();
  Control::setWidth(hint.width() / container()->pixelsPerUnitX());
  Control::setHeight(hint.height() / container()->pixelsPerUnitY());
}

void Label::setBuddy(Control& control) {
  label()->setBuddy(control.widget());
  fitCaption();  // the access key's "&" is no longer shown
}

void Label::setForeColor(const QColor& c) {
  QPalette pal = label()->palette();
  pal.setColor(QPalette::WindowText, c);
  label()->setPalette(pal);
}

}  // namespace forms
