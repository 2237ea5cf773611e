/*
 * Builds one table of saved keys and their types from the fixed names, the numbered families and
 * the per-scene keys. typeOf looks keys up in it and all lists them from it, so the two cannot
 * disagree. The table is built on first use and not changed afterwards; a new saved key has to be
 * added here to be known.
 */
#include "level/key_list.h"

#include <map>

#include "level/save_keys.h"

namespace rc::keys {
namespace {

constexpr int classicLevels = 70;
constexpr int adventureLevels = 10;
constexpr int allLevels = classicLevels + adventureLevels;

// Int keys only; the two text keys and the float key are added by hand in buildTypes.
constexpr std::string_view namedInts[] = {
    TotalCoins,
    Diamonds,
    IsLevelCompleted,
    Is_Adventuremode,
    PurchasedDone,
    GunsUnlocked,
    BeforeBossLevel,
    SelectedGun,
    Character,
    SelectedCharacter,
    FromStoreBtn,
    IsFalseMenu,
    Is_Store,
    LevelTenPanel,
    LevelTowentyPanel,
    LevelThirtyPanel,
    LevelFortyPanel,
    LevelFiftyPanel,
    LevelSixtyPanel,
    LevelSeventyPanel,
    FirstTime,
    Session,
    LevelOneFirsttime,
    AfterLevel5Main,
    AfterLevel5,
    LevelFiveFirsttime,
    HomeFirstTime,
    SummerOfferOn,
    Is_Back,
    ClassicBtn,
    AdventureBtn,
    AdvnBtnFrstTime,
    AdventureLevelStar,
    Claimed,
    Day,
    weeklyReward,
    DailyRewardFalse,
    FirstLoad,
    DailyRewardsClaims,
    rate,
    GiftL4,
    GiftL6,
    GiftL16,
};

// A numbered family of int keys: the key for each number from `first` to `last`.
struct Family {
    // Makes the key's text from its number; both bounds are included, so 2 to 7 gives six keys.
    std::string (*key)(int);
    int first;
    int last;
};
constexpr Family families[] = {
    {stickmanMode, 2, 7},
    {isCaught, 1, 7},
    {gunTwoHit, 2, 8},
    {purchasedDone, 2, 6},
    {isStoreBoss, 2, 8},
    {gun, 0, 5},
    {flare, 1, 6},
    {flareBtnLock, 1, 6},
    {flareBtnThreeLock, 1, 6},
    {gpGun, 1, 6},
    {character, 0, 4},
    {gunPanel, 2, 6},
    {levelRestart, 1, allLevels},
    {levelFail, 1, allLevels},
};

// Levels 71 to 80 are the adventure scenes 1 to 10, so 75 gives "AdventureLevel5".
std::string levelSceneName(int level) {
    if (level <= classicLevels) return levelScene(level);
    return "AdventureLevel" + std::to_string(level - classicLevels);
}

// emplace keeps the first entry, so a key met twice keeps its first type. std::less<> lets typeOf
// search by string_view without building a string.
std::map<std::string, KeyType, std::less<>> buildTypes() {
    std::map<std::string, KeyType, std::less<>> types;
    for (std::string_view key : namedInts) types.emplace(key, KeyType::Int);
    types.emplace(LevelName, KeyType::Text);
    types.emplace(TimeAtLeave, KeyType::Text);
    types.emplace(Ctime, KeyType::Float);
    for (const Family& family : families)
        for (int n = family.first; n <= family.last; ++n)
            types.emplace(family.key(n), KeyType::Int);
    for (int gunNumber = 1; gunNumber <= 6; ++gunNumber)
        for (int texture = 1; texture <= 3; ++texture)
            types.emplace(gunLockTexture(gunNumber, texture), KeyType::Int);
    for (int level = 1; level <= allLevels; ++level) {
        const std::string scene = levelSceneName(level);
        types.emplace(sceneCompleted(scene), KeyType::Int);
        types.emplace(sceneStars(scene), KeyType::Int);
    }
    return types;
}

const std::map<std::string, KeyType, std::less<>>& types() {
    // Built on the first call, so it does not depend on the order in which other static objects
    // are set up.
    static const auto built = buildTypes();
    return built;
}

}  // namespace

std::optional<KeyType> typeOf(std::string_view key) {
    const auto it = types().find(key);
    if (it == types().end()) return std::nullopt;
    return it->second;
}

const std::vector<std::string>& all() {
    // Copied once in the map's sorted order; the static list keeps the returned reference valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list;
        for (const auto& [key, type] : types()) list.push_back(key);
        return list;
    }();
    return keys;
}

}  // namespace rc::keys
