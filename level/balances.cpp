#include "level/balances.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "level/save_keys.h"
#include "platform/device.h"

namespace rc::balances {
namespace {

std::vector<std::function<void()>>& displays() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

// A balance at the end of the range stays there instead of wrapping round, and a debt is
// never kept.
int saveHeld(std::string_view key, std::int64_t balance) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(balance, 0, most));
    SaveStore::setInt(key, kept);
    return kept;
}

std::string_view keyOf(Currency currency) {
    return currency == Currency::Coins ? keys::TotalCoins : keys::Diamonds;
}

int balanceOf(Currency currency) {
    return SaveStore::getInt(keyOf(currency));
}

// What the keys held before a change, so that a change the file refused can be taken back
// from what the run reads too (an absent key reads as 0, which it gets back).
KeyWrite before(std::string_view key) {
    return {std::string(key), SaveStore::getInt(key)};
}

void restore(const std::vector<KeyWrite>& saved) {
    for (const KeyWrite& key : saved) SaveStore::setInt(key.key, key.value);
}

// Applies the balance changes and the writes as one group of the store.
bool saveTogether(std::initializer_list<std::pair<Currency, std::int64_t>> changes,
                  const std::vector<KeyWrite>& writes) {
    std::vector<KeyWrite> saved;
    for (const auto& [currency, change] : changes) saved.push_back(before(keyOf(currency)));
    for (const KeyWrite& write : writes) saved.push_back(before(write.key));
    SaveStore::WriteGroup together;
    for (const auto& [currency, change] : changes)
        saveHeld(keyOf(currency), std::int64_t{balanceOf(currency)} + change);
    for (const KeyWrite& write : writes) SaveStore::setInt(write.key, write.value);
    const bool kept = together.end();
    if (!kept) restore(saved);
    show();
    return kept;
}

}  // namespace

int coins() {
    return SaveStore::getInt(keys::TotalCoins);
}

int diamonds() {
    return SaveStore::getInt(keys::Diamonds);
}

int saveCoins(std::int64_t balance) {
    return saveHeld(keys::TotalCoins, balance);
}

int saveDiamonds(std::int64_t balance) {
    return saveHeld(keys::Diamonds, balance);
}

void show() {
    for (const auto& display : displays()) display();
}

bool addDisplay(std::function<void()> display) {
    displays().push_back(std::move(display));
    return true;
}

bool affords(Price price) {
    return price.amount >= 0 && balanceOf(price.currency) >= price.amount;
}

bool buy(Price price, const std::vector<KeyWrite>& writes) {
    if (!affords(price)) return false;
    return saveTogether({{price.currency, -std::int64_t{price.amount}}}, writes);
}

bool exchange(Price price, int diamondsGot) {
    if (!affords(price) || diamondsGot < 0) return false;
    return saveTogether(
        {{price.currency, -std::int64_t{price.amount}}, {Currency::Diamonds, diamondsGot}}, {});
}

}  // namespace rc::balances
