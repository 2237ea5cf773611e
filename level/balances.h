#pragma once
// The player's coin and diamond balances as the parts of the game change them: saved in one
// way, held between zero and the store's range, and shown on the counters of the parts above
// the level (the menu's), which register how they show them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rc::balances {

int coins();
int diamonds();
/// Saves `balance` as the coin balance, held at zero and at the store's range instead of
/// wrapping round; returns what was saved.
int saveCoins(std::int64_t balance);
/// Saves `balance` as the diamond balance, held in the same way.
int saveDiamonds(std::int64_t balance);
/// Shows the saved balances on every registered counter.
void show();
/// Registers a way to show the balances; returns true, for registration at start-up.
bool addDisplay(std::function<void()> display);

enum class Currency { Coins, Diamonds };

/// An amount of one currency; a balance equal to the amount is enough to pay it.
struct Price {
    Currency currency = Currency::Coins;
    int amount = 0;
};

/// Whether the balance of the price's currency is at least its amount.
bool affords(Price price);

/// One saved change that a purchase brings: an integer key and its new value.
struct KeyWrite {
    std::string key;
    std::int32_t value = 0;
};

/// Pays `price` and saves `writes` as one change of the store: the lowered balance and every
/// write reach the file together or, when the file refuses them, nothing changes, neither
/// the file nor what the run reads. False when the balance is short (nothing is written) or
/// the save failed. Every counter shows the balances after a purchase.
bool buy(Price price, const std::vector<KeyWrite>& writes);

/// Pays `price` for `diamondsGot` diamonds as one change of the store, like `buy`.
bool exchange(Price price, int diamondsGot);

}  // namespace rc::balances
