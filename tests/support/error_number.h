#pragma once
// The runtime error number a step raises; 0 when it raises none.
#include <functional>

#include "platform/lang/error.h"

namespace testing_support {

inline int errorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const lang::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace testing_support
