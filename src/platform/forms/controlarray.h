#pragma once
// A control array: controls of one kind under one name, told apart by an index
// (Option4(0), Option4(1)); their events pass the index.
#include <map>
#include <memory>

namespace forms {

template <typename T>
class ControlArray {
 public:
  // Adds the control of that index (the index need not follow the last one).
  T& Load(int index) {
    auto& slot = items_[index];
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  T& operator()(int index) { return *items_.at(index); }
  const T& operator()(int index) const { return *items_.at(index); }
  bool has(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  // Calls f(index, control) for every control, in index order.
  template <typename F>
  void forEach(F&& f) {
    for (auto& [index, control] : items_) f(index, *control);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace forms
