#pragma once
// Every key of the saved game state, spelled once. The texts are the ones the
// game's saves have always used, odd spellings included ("LevelTowentyPanel",
// "AdvnBtnFrstTime"); correcting one would orphan every existing save under it.
// Composed keys are a fixed prefix plus a decimal number (no leading zeros, a
// minus sign for negatives) or a scene's name plus a suffix.

#include <string>
#include <string_view>

namespace rc::keys {

// Balances.
inline constexpr std::string_view TotalCoins = "TotalCoins";
inline constexpr std::string_view Diamonds = "Diamonds";

// Level progress.
inline constexpr std::string_view IsLevelCompleted = "IsLevelCompleted";
inline constexpr std::string_view Is_Adventuremode = "Is_Adventuremode";
inline constexpr std::string_view LevelName = "LevelName";

// Bosses and guided shop visits.
inline constexpr std::string_view PurchasedDone = "PurchasedDone";
inline constexpr std::string_view GunsUnlocked = "GunsUnlocked";
inline constexpr std::string_view BeforeBossLevel = "BeforeBossLevel";

// Guns and customisation.
inline constexpr std::string_view SelectedGun = "SelectedGun";

// Characters. "Character" is only ever tested for presence.
inline constexpr std::string_view Character = "Character";
/// The character last chosen, 0 to 4.
inline constexpr std::string_view SelectedCharacter = "SelectedCharacter";

// Hand-over requests from a level to the next menu creation.
inline constexpr std::string_view FromStoreBtn = "FromStoreBtn";
inline constexpr std::string_view IsFalseMenu = "IsFalseMenu";
inline constexpr std::string_view Is_Store = "Is_Store";
inline constexpr std::string_view LevelTenPanel = "LevelTenPanel";
inline constexpr std::string_view LevelTowentyPanel = "LevelTowentyPanel";
inline constexpr std::string_view LevelThirtyPanel = "LevelThirtyPanel";
inline constexpr std::string_view LevelFortyPanel = "LevelFortyPanel";
inline constexpr std::string_view LevelFiftyPanel = "LevelFiftyPanel";
inline constexpr std::string_view LevelSixtyPanel = "LevelSixtyPanel";
inline constexpr std::string_view LevelSeventyPanel = "LevelSeventyPanel";

// First-visit and tutorial flags.
inline constexpr std::string_view FirstTime = "FirstTime";
inline constexpr std::string_view Session = "Session";
inline constexpr std::string_view LevelOneFirsttime = "LevelOneFirsttime";
inline constexpr std::string_view AfterLevel5Main = "AfterLevel5Main";
inline constexpr std::string_view AfterLevel5 = "AfterLevel5";
inline constexpr std::string_view LevelFiveFirsttime = "LevelFiveFirsttime";
inline constexpr std::string_view HomeFirstTime = "HomeFirstTime";
inline constexpr std::string_view SummerOfferOn = "SummerOfferOn";
inline constexpr std::string_view Is_Back = "Is_Back";
inline constexpr std::string_view ClassicBtn = "ClassicBtn";
inline constexpr std::string_view AdventureBtn = "AdventureBtn";
inline constexpr std::string_view AdvnBtnFrstTime = "AdvnBtnFrstTime";
inline constexpr std::string_view AdventureLevelStar = "AdventureLevelStar";

// Daily reward and its cool-down. "Ctime" is a float, "TimeAtLeave" a text.
inline constexpr std::string_view Claimed = "Claimed";
inline constexpr std::string_view Ctime = "Ctime";
inline constexpr std::string_view TimeAtLeave = "TimeAtLeave";
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view weeklyReward = "weeklyReward";
inline constexpr std::string_view DailyRewardFalse = "DailyRewardFalse";
/// Set at every claim; nothing reads it.
inline constexpr std::string_view FirstLoad = "FirstLoad";
/// The daily-rewards package's own tally of the prizes claimed through it.
inline constexpr std::string_view DailyRewardsClaims = "DailyRewardsClaims";

// Prompts, gifts and once-only analytics.
inline constexpr std::string_view rate = "rate";
inline constexpr std::string_view GiftL4 = "GiftL4";
inline constexpr std::string_view GiftL6 = "GiftL6";
inline constexpr std::string_view GiftL16 = "GiftL16";

/// The name of classic level `level`'s scene ("Level12"), which is also the key of its
/// completion flag; levels 63 to 67 double as the path-button flags.
std::string levelScene(int level);
/// The completion flag of any level scene, classic or adventure: the scene's own name.
std::string sceneCompleted(std::string_view sceneName);
/// Best stars 1..3 of a level scene: "Level12Stars".
std::string sceneStars(std::string_view sceneName);

/// Mode `mode` (2..7) opened: "stickman_mode3".
std::string stickmanMode(int mode);
/// Boss `boss` (1..7, the boss of level 10 × boss) caught: "IsCaught1".
std::string isCaught(int boss);
/// The level before boss `boss` (2..8) completed, or its gun bought: "GunTwoHit2".
std::string gunTwoHit(int boss);
/// Gun number `gun` (2..6) bought with coins: "PurchasedDone2".
std::string purchasedDone(int gun);
/// The guided visit for boss `boss`'s gun (2..8) requested or the gun bought: "IsStoreBoss2".
std::string isStoreBoss(int boss);

/// Gun index `index` (0..5) owned: "Gun0".
std::string gun(int index);
/// Spread of gun number `gun` (1..6): "flare1".
std::string flare(int gun);
/// Two-projectile option of gun number `gun` (1..6) unlocked: "FlareBtnLock1".
std::string flareBtnLock(int gun);
/// Three-projectile option of gun number `gun` (1..6) unlocked: "FlareBtnThreeLock1".
std::string flareBtnThreeLock(int gun);
/// Texture `texture` (1..3) of gun number `gun` (1..6) unlocked: "Gun2LockTexture3".
std::string gunLockTexture(int gun, int texture);
/// Texture chosen for gun number `gun` (1..6): "GP_Gun1".
std::string gpGun(int gun);

/// Character `index` (0..4) owned: "Character0".
std::string character(int index);

/// Open the shop on gun number `gun` (2..6): "GunPanel2".
std::string gunPanel(int gun);
/// The shortcut back to boss level 10 × `boss` (1..7): LevelTenPanel … LevelSeventyPanel.
/// Empty for any other `boss`.
std::string_view bossPanel(int boss);

/// The "retry" event of level `level` (build index − 2) sent: "level_restart_7".
std::string levelRestart(int level);
/// The failure of level `level` reported: "level_fail_7".
std::string levelFail(int level);

}  // namespace rc::keys
