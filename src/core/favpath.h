#pragma once
// The favourite folders: 10,000 text slots, the leading `FavCount` of them in use.
#include <QString>
#include <vector>

namespace quor {

inline constexpr int kFavPathSlots = 10000;
// Sized kFavPathSlots by its owner; code that fills slots by number stays inside size().
using FavPathSlots = std::vector<QString>;

inline FavPathSlots makeFavPath() { return FavPathSlots(kFavPathSlots); }

}  // namespace quor
