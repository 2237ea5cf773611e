/*
 * Builds the keys of the saved state, so that callers never join the texts themselves. Most
 * builders hand a fixed prefix and a number to numbered(); the scene keys start from a scene's
 * name instead, and bossPanel looks up a fixed list. The number builders check no range, so the
 * caller keeps to the one given in the header.
 */
#include "level/save_keys.h"

#include <array>

namespace rc::keys {
namespace {

constexpr std::string_view LevelPrefix = "Level";
constexpr std::string_view StarsSuffix = "Stars";
constexpr std::string_view StickmanModePrefix = "stickman_mode";
constexpr std::string_view IsCaughtPrefix = "IsCaught";
constexpr std::string_view GunTwoHitPrefix = "GunTwoHit";
// Shares its text with the key PurchasedDone, which also exists without a number; the appended
// digit keeps the two apart, as in "PurchasedDone2".
constexpr std::string_view PurchasedDonePrefix = PurchasedDone;
constexpr std::string_view IsStoreBossPrefix = "IsStoreBoss";
constexpr std::string_view GunPrefix = "Gun";
constexpr std::string_view FlarePrefix = "flare";
constexpr std::string_view FlareBtnLockPrefix = "FlareBtnLock";
constexpr std::string_view FlareBtnThreeLockPrefix = "FlareBtnThreeLock";
constexpr std::string_view LockTextureInfix = "LockTexture";
constexpr std::string_view GpGunPrefix = "GP_Gun";
// The bare text is a key of its own as well, beside "Character0" and its like.
constexpr std::string_view CharacterPrefix = Character;
constexpr std::string_view GunPanelPrefix = "GunPanel";
constexpr std::string_view LevelRestartPrefix = "level_restart_";
constexpr std::string_view LevelFailPrefix = "level_fail_";

// In boss order, since bossPanel finds an entry by position; swapping two would open another
// boss's shortcut.
constexpr std::array BossPanels = {LevelTenPanel,    LevelTowentyPanel, LevelThirtyPanel,
                                   LevelFortyPanel,  LevelFiftyPanel,   LevelSixtyPanel,
                                   LevelSeventyPanel};

std::string numbered(std::string_view prefix, int number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

}  // namespace

std::string levelScene(int level) {
    return numbered(LevelPrefix, level);
}
// For a classic level this gives the same text as levelScene, so "Level12" names both the scene
// and its flag.
std::string sceneCompleted(std::string_view sceneName) {
    return std::string(sceneName);
}

std::string sceneStars(std::string_view sceneName) {
    std::string key(sceneName);
    key += StarsSuffix;
    return key;
}

std::string stickmanMode(int mode) {
    return numbered(StickmanModePrefix, mode);
}
std::string isCaught(int boss) {
    return numbered(IsCaughtPrefix, boss);
}
std::string gunTwoHit(int boss) {
    return numbered(GunTwoHitPrefix, boss);
}
std::string purchasedDone(int gun) {
    return numbered(PurchasedDonePrefix, gun);
}
std::string isStoreBoss(int boss) {
    return numbered(IsStoreBossPrefix, boss);
}

std::string gun(int index) {
    return numbered(GunPrefix, index);
}
std::string flare(int gun) {
    return numbered(FlarePrefix, gun);
}
std::string flareBtnLock(int gun) {
    return numbered(FlareBtnLockPrefix, gun);
}
std::string flareBtnThreeLock(int gun) {
    return numbered(FlareBtnThreeLockPrefix, gun);
}

// Two numbers surround the infix: gun 2 and texture 3 give "Gun2LockTexture3", which starts like
// the ownership key "Gun2" yet stays distinct.
std::string gunLockTexture(int gun, int texture) {
    std::string key = numbered(GunPrefix, gun);
    key += LockTextureInfix;
    key += std::to_string(texture);
    return key;
}

std::string gpGun(int gun) {
    return numbered(GpGunPrefix, gun);
}
std::string character(int index) {
    return numbered(CharacterPrefix, index);
}
std::string gunPanel(int gun) {
    return numbered(GunPanelPrefix, gun);
}

std::string_view bossPanel(int boss) {
    // Bosses count from 1 and the array from 0, so boss 2 reads entry 1, LevelTowentyPanel. Boss 0
    // or 8 would fall outside the array and gets an empty view instead.
    if (boss < 1 || boss > static_cast<int>(BossPanels.size())) return {};
    return BossPanels[static_cast<std::size_t>(boss - 1)];
}

std::string levelRestart(int level) {
    return numbered(LevelRestartPrefix, level);
}
std::string levelFail(int level) {
    return numbered(LevelFailPrefix, level);
}

}  // namespace rc::keys
