#include "level/balances.h"

#include <algorithm>
#include <limits>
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

}  // namespace

int coins() {
    return SaveStore::getInt(keys::TotalCoins);
}

int saveCoins(std::int64_t balance) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
    const auto kept = static_cast<std::int32_t>(std::clamp(balance, least, most));
    SaveStore::setInt(keys::TotalCoins, kept);
    return kept;
}

void show() {
    for (const auto& display : displays()) display();
}

bool addDisplay(std::function<void()> display) {
    displays().push_back(std::move(display));
    return true;
}

}  // namespace rc::balances
