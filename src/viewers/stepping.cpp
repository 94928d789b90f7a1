#include "viewers/stepping.h"

#include <algorithm>
#include <cmath>

namespace quor {

int nextIndex(int count, int index) {
  if (index < count - 1 && index >= 0) return index + 1;
  return 0;  // nothing selected, or the last file: wrap to the first
}

int previousIndex(int count, int index) {
  if (index > 0) return std::min(index - 1, count - 1);
  if (index == -1) return 0;
  return count - 1;  // the first file: wrap to the last
}

int randomIndex(int count, double r) {
  return std::clamp(static_cast<int>(std::floor(r * count)), 0, count - 1);
}

}  // namespace quor
