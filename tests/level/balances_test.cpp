// The balances: held between zero and the store's range, and purchases that reach the store's
// file whole or not at all, also when the game is killed in the middle of one.

#include "level/balances.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "level/save_keys.h"
#include "platform/device.h"
#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/write_lock.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using balances::Currency;
using test::LogCapture;
using test::TempDir;
using test::WriteLock;

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();

// A store in a file of its own, installed for the test.
struct FileStore {
    TempDir dir;
    fs::path file = dir.path() / "save.db";
    FileStore() { installSaveStore(std::make_unique<SqliteSaveStore>(file)); }
    ~FileStore() { installSaveStore(nullptr); }
};

TEST(Balances, AreHeldBetweenZeroAndTheStoresRange) {
    FileStore store;
    struct Case {
        std::int64_t asked;
        int kept;
    };
    for (const Case c :
         {Case{-5, 0}, Case{0, 0}, Case{1234, 1234}, Case{std::int64_t{most} + 9, most},
          Case{std::numeric_limits<std::int64_t>::min(), 0}}) {
        EXPECT_EQ(balances::saveCoins(c.asked), c.kept) << c.asked;
        EXPECT_EQ(balances::coins(), c.kept);
        EXPECT_EQ(balances::saveDiamonds(c.asked), c.kept) << c.asked;
        EXPECT_EQ(balances::diamonds(), c.kept);
    }
}

TEST(Balances, APurchasePaysExactlyItsPriceOrNothing) {
    FileStore store;
    SaveStore::setInt(keys::TotalCoins, 50);
    SaveStore::setInt(keys::Diamonds, 9);
    EXPECT_FALSE(balances::buy({Currency::Diamonds, 10}, {{"Gun1LockTexture3", 1}}));
    EXPECT_FALSE(SaveStore::hasKey("Gun1LockTexture3")) << "a short balance writes nothing";
    EXPECT_FALSE(balances::buy({Currency::Coins, -1}, {{"Gun1LockTexture1", 1}}));
    EXPECT_TRUE(balances::buy({Currency::Coins, 50}, {{"Gun1LockTexture1", 1}, {"GP_Gun1", 1}}));
    EXPECT_EQ(balances::coins(), 0);
    EXPECT_EQ(balances::diamonds(), 9);
    const SqliteSaveStore reopened(store.file);
    EXPECT_EQ(reopened.getInt("Gun1LockTexture1"), 1);
    EXPECT_EQ(reopened.getInt("GP_Gun1"), 1);
    EXPECT_EQ(reopened.getInt(keys::TotalCoins), 0);
}

TEST(Balances, APurchaseTheFileRefusesChangesNothingInTheFileOrTheRun) {
    FileStore store;
    SaveStore::setInt(keys::TotalCoins, 900);
    SaveStore::setInt(keys::gun(1), 0);
    // The counters live as long as the program, as the menu's do.
    static int shown = 0;
    shown = 0;
    static const bool counted = balances::addDisplay([] { ++shown; });
    ASSERT_TRUE(counted);
    {
        LogCapture log;
        const WriteLock busy(store.file);
        EXPECT_FALSE(balances::buy({Currency::Coins, 800}, {{keys::gun(1), 1}}));
        EXPECT_FALSE(balances::exchange({Currency::Coins, 500}, 5));
    }
    EXPECT_EQ(balances::coins(), 900);
    EXPECT_EQ(SaveStore::getInt(keys::gun(1)), 0);
    EXPECT_EQ(balances::diamonds(), 0);
    EXPECT_GT(shown, 0) << "the counters show the balance that stands";
    const SqliteSaveStore reopened(store.file);
    EXPECT_EQ(reopened.getInt(keys::TotalCoins), 900);
    EXPECT_EQ(reopened.getInt(keys::gun(1)), 0);
}

TEST(Balances, AnExchangePaysAndGrantsTogether) {
    FileStore store;
    SaveStore::setInt(keys::TotalCoins, 500);
    EXPECT_TRUE(balances::exchange({Currency::Coins, 500}, 5));
    EXPECT_EQ(balances::coins(), 0);
    EXPECT_EQ(balances::diamonds(), 5);
    EXPECT_FALSE(balances::exchange({Currency::Coins, 1}, 5));
    EXPECT_EQ(balances::diamonds(), 5);
}

// The purchases of one writer: item n costs 10 × (n mod 7 + 1) coins and is recorded with the
// number of the next item. It buys until it is killed.
constexpr std::int32_t startingCoins = 10'000'000;

int priceOf(int item) {
    return 10 * (item % 7 + 1);
}

[[noreturn]] void buyUntilKilled(const fs::path& file) {
    installSaveStore(std::make_unique<SqliteSaveStore>(file));
    if (!SaveStore::hasKey(keys::TotalCoins)) SaveStore::setInt(keys::TotalCoins, startingCoins);
    for (int item = SaveStore::getInt("NextItem");; ++item) {
        balances::buy({Currency::Coins, priceOf(item)},
                      {{"Item" + std::to_string(item), 1}, {"NextItem", item + 1}});
    }
}

// Every kill leaves the coins paid equal to the prices of the items owned, and no item owned
// past the next one recorded.
TEST(BalancesDurability, ASigkillAtAnyMomentOfAPurchaseLeavesBalanceAndOwnershipConsistent) {
    constexpr int Rounds = 240;
    TempDir dir;
    const fs::path file = dir.path() / "save.db";
    std::mt19937 random(20261224);
    for (int round = 0; round < Rounds; ++round) {
        const pid_t writer = fork();
        if (writer == 0) buyUntilKilled(file);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(200, 4000)(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        // Reopening after a kill copies the WAL it finds first, and says so.
        const LogCapture log;
        const SqliteSaveStore store(file);
        if (!store.hasKey(keys::TotalCoins)) continue;
        const int next = store.getInt("NextItem");
        std::int64_t paid = 0;
        for (int item = 0; item < next; ++item) {
            ASSERT_EQ(store.getInt("Item" + std::to_string(item)), 1) << "round " << round;
            paid += priceOf(item);
        }
        ASSERT_FALSE(store.hasKey("Item" + std::to_string(next))) << "round " << round;
        ASSERT_EQ(store.getInt(keys::TotalCoins), startingCoins - paid) << "round " << round;
    }
}

}  // namespace
}  // namespace rc
