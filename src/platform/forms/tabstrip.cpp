/*
 * Shows a QTabWidget whose tabs each serve as a Container for other controls. One widget and one
 * Page are added per caption in the same order, so a single index picks both. A tab change by the
 * user enters at onUserTab and one from code at setTab; both record the new tab before Click gets
 * the previous one.
 */
#include "platform/forms/tabstrip.h"

#include <QTabWidget>

#include "platform/lang/error.h"

namespace forms {

class TabStrip::Page : public Container {
 public:
  explicit Page(QWidget* widget) : widget_(widget) {}
  QWidget* containerWidget() override { return widget_; }

 private:
  QWidget* widget_;
};

// Defined here because Page is complete only in this file, and destroying the pages needs the full
// type.
TabStrip::TabStrip() = default;
TabStrip::~TabStrip() = default;

QTabWidget* TabStrip::tabs() const { return static_cast<QTabWidget*>(widget_.data()); }

void TabStrip::create(Container& parent, double left, double top, double width, double height,
                      const QStringList& captions, bool visible) {
  auto* t = new QTabWidget;
  t->setUsesScrollButtons(false);
  for (const QString& caption : captions) {
    auto* w = new QWidget;
    t->addTab(w, caption);
    pages_.push_back(std::make_unique<Page>(w));
  }
  attach(parent, t, left, top, width, height, visible);
  // Connected after the tabs are in, since adding the first one makes it current and emits
  // currentChanged.
  QObject::connect(t, &QTabWidget::currentChanged, owner(),
                   [this](int index) { onUserTab(index); });
}

QString TabStrip::TabCaption(int index) const { return tabs()->tabText(index); }

Container& TabStrip::page(int index) {
  if (index < 0 || index >= Tabs()) throw lang::Error(lang::errInvalidProperty);
  return *pages_[index];
}

void TabStrip::onUserTab(int index) {
  // QTabWidget reports -1 when no tab is current.
  if (index < 0 || index == tab_) return;
  const int previous = tab_;
  tab_ = index;
  if (Click) Click(previous);
}

void TabStrip::setTab(int index) {
  if (index < 0 || index >= Tabs()) throw lang::Error(lang::errInvalidProperty);
  if (index == tab_) return;
  const int previous = tab_;
  tab_ = index;
  {
    SignalGuard guard(tabs());
    tabs()->setCurrentIndex(index);
  }
  if (Click) Click(previous);
}

}  // namespace forms
