#pragma once
// What the level buttons and the star totals read of the saved progress. The values come
// from the save store, which anyone with the file can edit, and they choose images and
// fill counters: every one is held to its range before it is used.

#include <algorithm>
#include <string_view>

#include "platform/device.h"

namespace rc::level_progress {

/// The most stars a level awards.
constexpr int mostStars = 3;

/// The best stars saved under `key`, 0 to 3.
inline int stars(std::string_view key) {
    return std::clamp<int>(SaveStore::getInt(key), 0, mostStars);
}

/// The completion flag saved under `key`, 0 or 1.
inline int completed(std::string_view key) {
    return std::clamp<int>(SaveStore::getInt(key), 0, 1);
}

inline bool isCompleted(std::string_view key) {
    return completed(key) == 1;
}

}  // namespace rc::level_progress
