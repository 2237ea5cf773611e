#pragma once
// Saved values as the game uses them: the store holds whatever a damaged file, an old
// version or a hand edit left there, so each value is checked where it is used and one
// outside what the game can use falls back, said once per key.

#include <string_view>

namespace rc::saved {

/// The highest gun index ("SelectedGun", "Gun0" … "Gun5"); guns are indexed from 0.
inline constexpr int lastGunIndex = 5;

/// The integer under `key` when it lies in [lo, hi]; else `fallback`.
int intInRange(std::string_view key, int lo, int hi, int fallback);

}  // namespace rc::saved
