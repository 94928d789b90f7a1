#pragma once
// Stops the listing cache's clock at the moment it is made, for the life of the object: every
// folder written after that counts as changed just now and every folder whose times were put
// back as settled, however long the machine takes between the two.
#include "platform/os/listingcache.h"

class FrozenListingClock {
 public:
  FrozenListingClock() {
    at() = os::listingTime();
    os::setListingClock([] { return at(); });
  }
  ~FrozenListingClock() { os::setListingClock(nullptr); }
  FrozenListingClock(const FrozenListingClock&) = delete;
  FrozenListingClock& operator=(const FrozenListingClock&) = delete;

 private:
  static timespec& at() {
    static timespec frozen;
    return frozen;
  }
};
