/*
 * Pins the texts under which the game saves its progress. One table pairs the named keys with
 * their texts, another the composed keys with the numbers they carry, and a third the panels of
 * the bosses. The last test gathers named and composed keys in one list and compares its length
 * with that of a set. The expected texts are written out as literals instead of being built from
 * the keys, so a changed key shows up as a difference.
 */
#include "level/save_keys.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rc {
namespace {

// The key under test is held as a string of its own, since a composed key is made in the call and
// has to outlive it. The expected text can be a view because the rows give it literals, which last
// as long as the program.
struct KeyCase {
    std::string actual;
    std::string_view expected;
};

// Saves written by earlier builds hold these texts; any change orphans a player's progress.
const std::vector<KeyCase> NamedKeys = {
    {std::string(keys::TotalCoins), "TotalCoins"},
    {std::string(keys::Diamonds), "Diamonds"},
    {std::string(keys::IsLevelCompleted), "IsLevelCompleted"},
    {std::string(keys::Is_Adventuremode), "Is_Adventuremode"},
    {std::string(keys::LevelName), "LevelName"},
    {std::string(keys::PurchasedDone), "PurchasedDone"},
    {std::string(keys::GunsUnlocked), "GunsUnlocked"},
    {std::string(keys::BeforeBossLevel), "BeforeBossLevel"},
    {std::string(keys::SelectedGun), "SelectedGun"},
    {std::string(keys::Character), "Character"},
    {std::string(keys::FromStoreBtn), "FromStoreBtn"},
    {std::string(keys::IsFalseMenu), "IsFalseMenu"},
    {std::string(keys::Is_Store), "Is_Store"},
    {std::string(keys::LevelTenPanel), "LevelTenPanel"},
    {std::string(keys::LevelTowentyPanel), "LevelTowentyPanel"},
    {std::string(keys::LevelThirtyPanel), "LevelThirtyPanel"},
    {std::string(keys::LevelFortyPanel), "LevelFortyPanel"},
    {std::string(keys::LevelFiftyPanel), "LevelFiftyPanel"},
    {std::string(keys::LevelSixtyPanel), "LevelSixtyPanel"},
    {std::string(keys::LevelSeventyPanel), "LevelSeventyPanel"},
    {std::string(keys::FirstTime), "FirstTime"},
    {std::string(keys::Session), "Session"},
    {std::string(keys::LevelOneFirsttime), "LevelOneFirsttime"},
    {std::string(keys::AfterLevel5Main), "AfterLevel5Main"},
    {std::string(keys::AfterLevel5), "AfterLevel5"},
    {std::string(keys::LevelFiveFirsttime), "LevelFiveFirsttime"},
    {std::string(keys::HomeFirstTime), "HomeFirstTime"},
    {std::string(keys::SummerOfferOn), "SummerOfferOn"},
    {std::string(keys::Is_Back), "Is_Back"},
    {std::string(keys::ClassicBtn), "ClassicBtn"},
    {std::string(keys::AdventureBtn), "AdventureBtn"},
    {std::string(keys::AdvnBtnFrstTime), "AdvnBtnFrstTime"},
    {std::string(keys::AdventureLevelStar), "AdventureLevelStar"},
    {std::string(keys::Claimed), "Claimed"},
    {std::string(keys::Ctime), "Ctime"},
    {std::string(keys::TimeAtLeave), "TimeAtLeave"},
    {std::string(keys::Day), "Day"},
    {std::string(keys::weeklyReward), "weeklyReward"},
    {std::string(keys::DailyRewardFalse), "DailyRewardFalse"},
    {std::string(keys::FirstLoad), "FirstLoad"},
    {std::string(keys::DailyRewardsClaims), "DailyRewardsClaims"},
    {std::string(keys::rate), "rate"},
    {std::string(keys::GiftL4), "GiftL4"},
    {std::string(keys::GiftL6), "GiftL6"},
    {std::string(keys::GiftL16), "GiftL16"},
};

TEST(SaveKeys, NamedKeysKeepTheirTexts) {
    for (const auto& [actual, expected] : NamedKeys) EXPECT_EQ(actual, expected);
}

TEST(SaveKeys, ComposedKeysAppendTheNumberInPlainDecimal) {
    // Beside the usual numbers the rows hold zero, negatives and the smallest int, which keep
    // their sign and get no padding. The smallest int has no positive counterpart, so a conversion
    // that negated it first would overflow. With two numbers the first goes into the middle:
    // gunLockTexture(6, 3) gives Gun6LockTexture3.
    const std::vector<KeyCase> cases = {
        {keys::levelScene(1), "Level1"},
        {keys::levelScene(10), "Level10"},
        {keys::levelScene(63), "Level63"},
        {keys::levelScene(80), "Level80"},
        {keys::sceneCompleted("Level30"), "Level30"},
        {keys::sceneCompleted("AdventureLevel3"), "AdventureLevel3"},
        {keys::sceneStars("Level12"), "Level12Stars"},
        {keys::sceneStars("AdventureLevel3"), "AdventureLevel3Stars"},
        {keys::stickmanMode(2), "stickman_mode2"},
        {keys::stickmanMode(7), "stickman_mode7"},
        {keys::isCaught(1), "IsCaught1"},
        {keys::isCaught(7), "IsCaught7"},
        {keys::gunTwoHit(2), "GunTwoHit2"},
        {keys::gunTwoHit(8), "GunTwoHit8"},
        {keys::purchasedDone(2), "PurchasedDone2"},
        {keys::purchasedDone(6), "PurchasedDone6"},
        {keys::isStoreBoss(2), "IsStoreBoss2"},
        {keys::isStoreBoss(8), "IsStoreBoss8"},
        {keys::gun(0), "Gun0"},
        {keys::gun(5), "Gun5"},
        {keys::flare(1), "flare1"},
        {keys::flare(3), "flare3"},
        {keys::flareBtnLock(1), "FlareBtnLock1"},
        {keys::flareBtnThreeLock(6), "FlareBtnThreeLock6"},
        {keys::gunLockTexture(1, 1), "Gun1LockTexture1"},
        {keys::gunLockTexture(6, 3), "Gun6LockTexture3"},
        {keys::gpGun(1), "GP_Gun1"},
        {keys::gpGun(6), "GP_Gun6"},
        {keys::character(0), "Character0"},
        {keys::character(4), "Character4"},
        {keys::gunPanel(2), "GunPanel2"},
        {keys::gunPanel(6), "GunPanel6"},
        {keys::levelRestart(1), "level_restart_1"},
        {keys::levelFail(7), "level_fail_7"},
        {keys::levelFail(0), "level_fail_0"},
        {keys::levelFail(-1), "level_fail_-1"},
        {keys::levelRestart(-12), "level_restart_-12"},
        {keys::levelFail(std::numeric_limits<int>::min()), "level_fail_-2147483648"},
        {keys::flare(0), "flare0"},
        {keys::gunLockTexture(-2, 0), "Gun-2LockTexture0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(SaveKeys, BossPanelsFollowTheBossLevels) {
    // Bosses 1 to 7 have a panel. The rows 0, 8 and -1 lie outside and give an empty text, not the
    // panel of a neighbour.
    const std::vector<std::pair<int, std::string_view>> cases = {
        {1, "LevelTenPanel"},
        {2, "LevelTowentyPanel"},
        {3, "LevelThirtyPanel"},
        {4, "LevelFortyPanel"},
        {5, "LevelFiftyPanel"},
        {6, "LevelSixtyPanel"},
        {7, "LevelSeventyPanel"},
        {0, ""},
        {8, ""},
        {-1, ""},
    };
    for (const auto& [boss, expected] : cases) EXPECT_EQ(keys::bossPanel(boss), expected) << boss;
}

// Two meanings under one text would make one part of the game overwrite another's state.
TEST(SaveKeys, NoTwoKeysOfTheGameShareATextAndNoneIsEmpty) {
    std::vector<std::string> all;
    for (const auto& named : NamedKeys) all.push_back(named.actual);
    // Four keys for each of 80 levels, 320 in all. sceneCompleted is left out on purpose: it gives
    // back the scene's own name, for a level the same text as levelScene, and would count as a
    // clash.
    for (int level = 1; level <= 80; ++level) {
        all.push_back(keys::levelScene(level));
        all.push_back(keys::sceneStars(keys::levelScene(level)));
        all.push_back(keys::levelRestart(level));
        all.push_back(keys::levelFail(level));
    }
    // Each number adds twelve keys and three textures, 135 over the nine numbers. The list also
    // holds PurchasedDone and Character without a number, so the numbered keys have to differ from
    // those as well.
    for (int n = 0; n <= 8; ++n) {
        all.insert(all.end(), {keys::stickmanMode(n), keys::isCaught(n), keys::gunTwoHit(n),
                               keys::purchasedDone(n), keys::isStoreBoss(n), keys::gun(n),
                               keys::flare(n), keys::flareBtnLock(n), keys::flareBtnThreeLock(n),
                               keys::gpGun(n), keys::character(n), keys::gunPanel(n)});
        for (int texture = 1; texture <= 3; ++texture) {
            all.push_back(keys::gunLockTexture(n, texture));
        }
    }
    // A set keeps one copy of each text, so two keys with one text make it smaller than the list.
    // A failure tells that there is a clash, not which keys are in it.
    const std::set<std::string> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size());
    // Asked separately, because a single empty key would be distinct from the rest and pass the
    // comparison of sizes.
    EXPECT_FALSE(distinct.contains(""));
}

}  // namespace
}  // namespace rc
