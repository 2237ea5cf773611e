#include "engine/save_store_backend.h"

#include <gtest/gtest.h>

#include "engine/sqlite_save_store.h"
#include "level/save_keys.h"
#include "platform/device/save_store.h"
#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

class SaveStoreBackend : public testing::Test {
protected:
    void SetUp() override { installSaveStore(nullptr); }
    void TearDown() override { installSaveStore(nullptr); }
};

TEST_F(SaveStoreBackend, WithoutAStoreKeepsValuesInMemoryAndWarnsOnTheFirstWriteOnly) {
    test::LogCapture log;
    EXPECT_EQ(currentSaveStore(), nullptr);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 0);
    EXPECT_TRUE(log.lines().empty()) << "reading is harmless";

    SaveStore::setInt(keys::TotalCoins, 5);
    SaveStore::setFloat(keys::Ctime, 1.5f);
    SaveStore::setString(keys::LevelName, "Level3");
    // Three writes of three different types share one warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 5);
    EXPECT_EQ(SaveStore::getFloat(keys::Ctime), 1.5f);
    EXPECT_EQ(SaveStore::getString(keys::LevelName), "Level3");
    EXPECT_TRUE(SaveStore::hasKey(keys::TotalCoins));
}

TEST_F(SaveStoreBackend, TheFunctionsForwardToTheInstalledStore) {
    test::TempDir dir;
    const auto file = dir.path() / "save.db";
    installSaveStore(std::make_unique<SqliteSaveStore>(file));
    test::LogCapture log;
    SaveStore::setInt(keys::Diamonds, 9);
    SaveStore::setFloat(keys::Ctime, 2.25f);
    SaveStore::setString(keys::TimeAtLeave, "638712345678901234");
    EXPECT_EQ(currentSaveStore()->getInt(keys::Diamonds), 9);
    // The fallback 1 differs from the stored 9, so a lost value could not pass for a found one.
    EXPECT_EQ(SaveStore::getInt(keys::Diamonds, 1), 9);
    EXPECT_EQ(SaveStore::getFloat(keys::Ctime), 2.25f);
    EXPECT_EQ(SaveStore::getString(keys::TimeAtLeave), "638712345678901234");
    EXPECT_FALSE(SaveStore::hasKey(keys::Day));
    EXPECT_TRUE(log.lines().empty());

    installSaveStore(nullptr);
    EXPECT_FALSE(SaveStore::hasKey(keys::Diamonds)) << "the stand-in starts empty";
    // A new store on the same path reads the value back from disk, after the installed one has
    // been destroyed.
    EXPECT_EQ(SqliteSaveStore(file).getInt(keys::Diamonds), 9) << "installing closed the file";
}

TEST_F(SaveStoreBackend, EachStandInWarnsAgainAndForgetsTheLastOne) {
    test::LogCapture log;
    SaveStore::setInt(keys::rate, 1);
    installSaveStore(nullptr);
    EXPECT_EQ(SaveStore::getInt(keys::rate), 0);
    SaveStore::setInt(keys::rate, 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace rc
