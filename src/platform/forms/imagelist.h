#pragma once
// An image list: pictures numbered from 1; 0 is no picture.
#include <QIcon>
#include <vector>

namespace forms {

class ImageList {
 public:
  void add(const QIcon& icon) { images_.push_back(icon); }
  int count() const { return static_cast<int>(images_.size()); }
  QIcon image(int index) const {
    return index >= 1 && index <= count() ? images_[index - 1] : QIcon();
  }

 private:
  std::vector<QIcon> images_;
};

}  // namespace forms
