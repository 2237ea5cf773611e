/*
 * Checks the numbers behind the save store at the edges of their types: a stored integer outside
 * its allowed range, moments at the ends of the 64-bit ticks, and balances at the ends of the
 * 32-bit store. A result that would leave its range has to become the fallback or a limit and must
 * not wrap round.
 */
#include "level/saved_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "level/balances.h"
#include "level/save_keys.h"
#include "platform/device.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t tickMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t tickMin = std::numeric_limits<std::int64_t>::min();

TEST(SavedValues, AnIntegerOutsideItsRangeFallsBackAndIsSaidOncePerKey) {
    test::TestWorld t;
    // The values -1 and 6 lie one step outside the range, whose last index, 5, is accepted below.
    for (const std::int32_t stored : {intMax, intMin, -1, 6}) {
        SaveStore::setInt(keys::SelectedGun, stored);
        EXPECT_EQ(saved::intInRange(keys::SelectedGun, 0, saved::lastGunIndex, 0), 0) << stored;
    }
    SaveStore::setInt(keys::SelectedGun, 5);
    EXPECT_EQ(saved::intInRange(keys::SelectedGun, 0, saved::lastGunIndex, 0), 5);
    // Four refused reads of one key have to leave one line in the log.
    const auto said = std::count_if(t.log().begin(), t.log().end(), [](const auto& line) {
        return line.find("\"SelectedGun\"") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
}

TEST(SavedValues, MomentArithmeticHoldsAtTheEndsOfTheTickRange) {
    EXPECT_EQ(DateTime{tickMax}.plusSeconds(1).ticks, tickMax);
    EXPECT_EQ(DateTime{0}.plusSeconds(1e300).ticks, tickMax);
    EXPECT_EQ(DateTime{0}.plusSeconds(-1e300).ticks, tickMin);
    EXPECT_EQ(DateTime{5}.plusSeconds(std::nan("")).ticks, 5);
    // A second is ten million ticks, so 1.5 s adds 15,000,000.
    EXPECT_EQ(DateTime{10'000'000}.plusSeconds(1.5).ticks, 25'000'000);
    // The difference of these two does not fit in 64 bits, so it cannot be taken in ticks.
    EXPECT_GT(DateTime{tickMax}.secondsSince(DateTime{tickMin}), 1.8e12);
    EXPECT_EQ(DateTime{25'000'000}.secondsSince(DateTime{5'000'000}), 2.0);
}

TEST(SavedValues, BalancesHoldAtTheEndsOfTheStoresRange) {
    test::TestWorld t;
    SaveStore::setInt(keys::Diamonds, intMax);
    // Widened before the addition, because intMax + 3 would overflow an int before saveDiamonds
    // could limit it.
    EXPECT_EQ(balances::saveDiamonds(std::int64_t{SaveStore::getInt(keys::Diamonds)} + 3), intMax);
    EXPECT_EQ(balances::saveDiamonds(std::int64_t{intMin} - 2), 0) << "a debt is never kept";
    SaveStore::setInt(keys::TotalCoins, intMax);
    EXPECT_EQ(balances::saveCoins(std::int64_t{balances::coins()} + 300), intMax);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), intMax);
}

}  // namespace
}  // namespace rc
