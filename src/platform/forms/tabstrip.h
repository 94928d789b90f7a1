#pragma once
// A tabbed dialog control: captioned tabs in one row, each a container of its own controls;
// only the front tab's controls show.
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/control.h"

class QTabWidget;

namespace forms {

class TabStrip : public Control {
 public:
  TabStrip();
  ~TabStrip() override;
  void create(Container& parent, double left, double top, double width, double height,
              const QStringList& captions, bool visible = true);
  int Tabs() const { return static_cast<int>(pages_.size()); }
  QString TabCaption(int index) const;
  // The front tab. Setting it brings that tab to the front and raises Click with the tab
  // that was in front; an index outside 0..Tabs-1 is error 380.
  int Tab() const { return tab_; }
  void setTab(int index);
  // The container that holds a tab's controls, in twips from the tab's inside corner.
  Container& page(int index);
  std::function<void(int previousTab)> Click;

 private:
  class Page;
  QTabWidget* tabs() const;
  void onUserTab(int index);
  std::vector<std::unique_ptr<Page>> pages_;
  int tab_ = 0;
};

}  // namespace forms
