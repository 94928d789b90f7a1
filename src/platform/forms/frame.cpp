#include "platform/forms/frame.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include "platform/forms/fittext.h"

namespace forms {

namespace {

// The classic frame: its line runs at half the caption's height and the caption sits on it,
// so a control placed just below the caption's top lies inside the line, where the design put it.
class FrameBox final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    constexpr int kIndent = 6, kGap = 2;  // pixels before the caption and around it
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    QRect captionRect;
    if (!caption.isEmpty())
      captionRect =
          QRect(kIndent, 0, metrics.size(Qt::TextShowMnemonic, caption).width() + 2 * kGap,
                metrics.height());
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(captionRect));
    // An etched line, as the classic frame draws it.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    painter.restore();
    if (caption.isEmpty()) return;
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
      flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, captionRect.adjusted(kGap, 0, -kGap, 0), flags, palette(),
                          isEnabled(), caption, QPalette::WindowText);
  }
};

}  // namespace

void Frame::create(Container& parent, double left, double top, double width, double height,
                   const QString& caption, bool visible) {
  attach(parent, new FrameBox(caption), left, top, width, height, visible);
}

QString Frame::Caption() const { return static_cast<QGroupBox*>(widget())->title(); }
void Frame::setCaption(const QString& caption) {
  static_cast<QGroupBox*>(widget())->setTitle(caption);
}

// A frame measures its inside in its form's units.
double Frame::pixelsPerUnitX() const {
  // Asks the container upwards, through nested frames too; without one the Container default
  // applies.
  return container() ? container()->pixelsPerUnitX() : Container::pixelsPerUnitX();
}
double Frame::pixelsPerUnitY() const {
  return container() ? container()->pixelsPerUnitY() : Container::pixelsPerUnitY();
}

QRadioButton* OptionButton::button() const { return static_cast<QRadioButton*>(widget_.data()); }

void OptionButton::create(Container& parent, double left, double top, double width, double height,
                          const QString& caption, bool visible) {
  auto* b = new QRadioButton(caption);
  attach(parent, b, left, top, width, height, visible);
  QObject::connect(b, &QRadioButton::clicked, owner(), [this] {
    if (Click) Click();
  });
}

void OptionButton::applyGeometry() {
  Control::applyGeometry();
  condenseCaptionOf(button());
}

QString OptionButton::Caption() const { return button()->text(); }
bool OptionButton::Value() const { return button()->isChecked(); }

void OptionButton::setValue(bool on) {
  // Choosing the chosen button again from code raises no Click.
  if (on == Value()) return;
  if (!on) {
    // An exclusive button cannot be cleared by itself.
    SignalGuard guard(button());
    button()->setAutoExclusive(false);
    button()->setChecked(false);
    button()->setAutoExclusive(true);
    return;
  }
  {
    SignalGuard guard(button());
    button()->setChecked(true);
  }
  if (Click) Click();
}

}  // namespace forms
