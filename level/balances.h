#pragma once
// The player's coin balance as the parts of the game change it: saved in one way, and
// shown on the counters of the parts above the level (the menu's), which register how
// they show it.

#include <cstdint>
#include <functional>

namespace rc::balances {

int coins();
/// Saves `balance` as the coin balance, held at the store's range instead of wrapping
/// round; returns what was saved.
int saveCoins(std::int64_t balance);
/// Shows the saved balances on every registered counter.
void show();
/// Registers a way to show the balances; returns true, for registration at start-up.
bool addDisplay(std::function<void()> display);

}  // namespace rc::balances
