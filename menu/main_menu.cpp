/*
 * Runs the main menu from scene load to exit. Two tables of set-up steps, one when the object
 * wakes and one at its start, turn saved keys and class-wide flags into the panels, marks and
 * counters the player sees; each step is guarded so that one failure does not stop the rest. After
 * that, button handlers and the back key switch panels by hiding one and showing another. Several
 * keys are one-time requests that the menu resets to 0 as it acts on them. The first visit is a
 * mode of its own, held in the key AfterLevel5Main, which several handlers check before acting.
 */
#include "menu/main_menu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "level/balances.h"
#include "level/build_indices.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "menu/daily_rewards.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace rc {
namespace {

// The shortcuts back to each boss level: the key the level leaves and the button it shows.
struct BossShortcut {
    std::string_view key;
    Ref<GameObject> MainMenuLevels::*button;
};
constexpr std::array<BossShortcut, 7> bossShortcuts{{
    {keys::LevelTenPanel, &MainMenuLevels::LevelTenBtn},
    {keys::LevelTowentyPanel, &MainMenuLevels::LevelTowentyBtn},
    {keys::LevelThirtyPanel, &MainMenuLevels::LevelThirtyBtn},
    {keys::LevelFortyPanel, &MainMenuLevels::LevelFortyBtn},
    {keys::LevelFiftyPanel, &MainMenuLevels::LevelFiftyBtn},
    {keys::LevelSixtyPanel, &MainMenuLevels::LevelSixtyBtn},
    {keys::LevelSeventyPanel, &MainMenuLevels::LevelSeventyBtn},
}};

// Per boss 1 to 7: the caught marker and the wanted poster.
struct BossMark {
    Ref<GameObject> MainMenuDisplay::*caught;
    Ref<GameObject> MainMenuDisplay::*wanted;
};
constexpr std::array<BossMark, 7> bossMarks{{
    {&MainMenuDisplay::Caught1, &MainMenuDisplay::Wanted1},
    {&MainMenuDisplay::Caught2, &MainMenuDisplay::Wanted2},
    {&MainMenuDisplay::Caught3, &MainMenuDisplay::Wanted3},
    {&MainMenuDisplay::Caught4, &MainMenuDisplay::Wanted4},
    {&MainMenuDisplay::Caught5, &MainMenuDisplay::Wanted5},
    {&MainMenuDisplay::Caught6, &MainMenuDisplay::Wanted6},
    {&MainMenuDisplay::Caught7, &MainMenuDisplay::Wanted7},
}};

constexpr std::array<std::string_view, 3> giftKeys{keys::GiftL4, keys::GiftL6, keys::GiftL16};
constexpr Color openedGift{0, 1, 0, 1};
// The loop in showBossesCaught runs up to this number, so it must not exceed the rows of
// bossMarks.
constexpr int lastBoss = 7;

// What the set-up and the back key take as given in a menu scene: the content check refuses
// a menu without them, before it is ever shown.
std::string missingParts(const MainMenu& m) {
    struct Part {
        const char* name;
        bool set;
    };
    const Part parts[] = {
        {"MenuUI", bool(m.MenuUI)},
        {"NewModesSelection", bool(m.NewModesSelection)},
        {"ModeSelectionUI", bool(m.ModeSelectionUI)},
        {"AdventureMode", bool(m.AdventureMode)},
        {"LevelSelectionUI", bool(m.LevelSelectionUI)},
        {"GunSelectionUi", bool(m.GunSelectionUi)},
        {"ShopUi", bool(m.ShopUi)},
        {"settingPanel", bool(m.settingPanel)},
        {"settingPanel2", bool(m.settingPanel2)},
        {"ExitUi", bool(m.ExitUi)},
        {"ExitUi2", bool(m.ExitUi2)},
        {"DailyRewardPanel", bool(m.DailyRewardPanel)},
        {"LoadingUi", bool(m.LoadingUi)},
        {"CharacterStickman", bool(m.CharacterStickman)},
        {"soundButton", bool(m.soundButton)},
        {"soundButton2", bool(m.soundButton2)},
        {"musicButton", bool(m.musicButton)},
        {"musicButton2", bool(m.musicButton2)},
    };
    // Names are gathered into one message, so a menu lacking MenuUI and ShopUi yields "no MenuUI,
    // ShopUi"; an empty string means nothing is missing.
    std::string missing;
    for (const Part& part : parts)
        if (!part.set) missing += std::string(missing.empty() ? "" : ", ") + part.name;
    return missing.empty() ? "" : "no " + missing;
}

template <class T>
bool complete(const std::vector<T>& entries, std::size_t size) {
    // The size test comes first because the range below would run past the end of a shorter list.
    // Entries beyond the required size may be unset.
    if (entries.size() < size) return false;
    return std::all_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(size),
                       [](const T& entry) { return bool(entry); });
}

std::string shortArrays(const MainMenu& m) {
    struct Array {
        const char* name;
        bool complete;
        int size;
    };
    // For soundOnOff only the count is tested, so an unset entry passes; the others need their
    // first entries set as well.
    const Array arrays[] = {
        {"BGFirstTime", complete(m.BGFirstTime, 6), 6},
        {"Privacy_Panel", complete(m.Privacy_Panel, 2), 2},
        {"gift_Boxes", complete(m.gift_Boxes, 3), 3},
        {"soundOnOff", m.soundOnOff.size() >= 2, 2},
        {"TotalCoinsText", complete(m.TotalCoinsText, 2), 2},
        {"TotalDiamondstext", complete(m.TotalDiamondstext, 2), 2},
    };
    for (const Array& array : arrays)
        if (!array.complete)
            return std::string(array.name) + " needs " + std::to_string(array.size) + " entries";
    return "";
}

std::string checkMenu(const MainMenu& m) {
    const std::string missing = missingParts(m);
    return missing.empty() ? shortArrays(m) : missing;
}

bool isOne(std::string_view key) {
    return SaveStore::getInt(key) == 1;
}

// Uses the object without testing it, so call it only where the object must be set; shown() below
// accepts an unset one and reads it as hidden.
void show(const Ref<GameObject>& object, bool shown) {
    object->setActive(shown);
}

bool shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

void openLink(std::string_view name) {
    Application::openURL(Links::url(name));
}

const bool registered = registerClass<MainMenu>("MainMenu", [](ClassBuilder<MainMenu>& c) {
    RC_FIELDS(c, levelVersionCode, cTime);
    // Panels.
    RC_FIELDS(c, MenuUI, NewModesSelection, ModeSelectionUI, AdventureMode, LevelSelectionUI,
              GunSelectionUi, ShopUi, settingPanel, settingPanel2, ExitUi, ExitUi2,
              DailyRewardPanel, LoadingUi, CharacterStickman, crossPromoAd, ComingSoonText,
              Privacy_Panel);
    // The first visit.
    RC_FIELDS(c, Player_First_Btn, PlayerSimpleBtn, Open_LevelPanel, BGFirstTime, HandFirstTime,
              MenuBtnsHide, Hand, Hand2, Massage);
    // Switches, music and progress.
    RC_FIELDS(c, soundButton, soundButton2, musicButton, musicButton2, soundOnOff, MusicSound,
              StoreSound1, StoreSound2, TotalCoinsText, TotalDiamondstext, gift_Boxes, Caught1,
              Caught2, Caught3, Caught4, Caught5, Caught6, Caught7, Wanted1, Wanted2, Wanted3,
              Wanted4, Wanted5, Wanted6, Wanted7);
    // Modes and the boss shortcuts.
    RC_FIELDS(c, ModeSelect, NextArrowBtn, PrevArrowBtn, ModeAnim, LevelTenBtn, LevelTowentyBtn,
              LevelThirtyBtn, LevelFortyBtn, LevelFiftyBtn, LevelSixtyBtn, LevelSeventyBtn,
              BackingBtn, Tutorial_select_button, LevelSelectionHolder);
    RC_CLASS_FIELDS(c, isSound, isMusic, videoNumber, hasAdShown, Ismainselectload,
                    current_character, tempGunNumber, bulletNumber, gift_Collected);
    // Navigation, settings and the exit dialog.
    RC_OPERATIONS(c, ExitButton, ExitNo, ExitYes, SettingPanel, BackFromSetting, sound, music,
                  BackFromGS, CloseShop, MainMenuPanelActive, ComingSoonActive, ComingSoonDeactive);
    // Links, privacy and analytics.
    RC_OPERATIONS(c, RateUs, rateus, FBUs, YoutubeUs, TwitterUs, OpenPrivacy2, OpenPrivacy,
                  Privacy_link, CrossPrivacy, LoadingTextActive, Closeeee);
    // The first visit.
    RC_OPERATIONS(c, BtnFirstClaimReward, BtnFirstEidAds, BtnFirstMode, BtnFirstTimerBG,
                  BtnSecondlevel, OnOfferActive, PlayerFirstActive, doNothing, Open_LevelOne,
                  SoundActive);
    // Modes.
    RC_OPERATIONS(c, GoToModesSelection, BackFromNewModeSelection, PlayButton, AdventureBtn,
                  PlayerBtn, ModeSelectBackBtn, AdventureModeBackBtn, ModeClick, NextMode,
                  PrevMode);
    // Level panels and the boss shortcuts.
    RC_OPERATIONS(c, OpenLSPanel, LevelSelectionBackButton, LevelTenOpen, LevelTowentyOpen,
                  LevelThirtyOpen, LevelFortyOpen, LevelFiftyOpen, LevelSixtyOpen, LevelSeventyOpen,
                  SelectLevelActive10, SelectLevelActive20, SelectLevelActive30,
                  SelectLevelActive40, SelectLevelActive50, SelectLevelActive60,
                  SelectLevelActive70);
    // The daily reward and the gifts beside it.
    RC_FIELDS(c, timeNow, GetRewardButton, textTimeDue, rewards, ticks, todayrewardimg,
              animatedBgImg, dailyRewards);
    RC_OPERATIONS(c, CloseDailyReward, OffDailyRewardPanel, ClaimYourReward, GiveRewardHere,
                  InitializeDailyRewardItems, RewardButton, GetDailyReward, InitializeRewardTime,
                  FinalizeRewardTime, ReturnedFocused, Coin_Reward1, Coin_Reward2,
                  ShareRewardActive, Coin_Reward3, WatchVidReward, WatchVidRewardOnPanal1,
                  WatchVidRewardOnPanal2, WatchVidRewardOnPanal3);
    MainMenu::describeShop(c);
    // Start values for the class-wide state, which does not belong to one menu object and so has
    // to be reset by hand. A new static that carries state between menu visits needs a line here
    // too.
    c.statics([] {
        MainMenu::Instance.reset();
        MainMenu::hasAdShown = false;
        MainMenu::isSound = true;
        MainMenu::isMusic = true;
        MainMenu::tempGunNumber = 1;
        MainMenu::current_character = 0;
        MainMenu::videoNumber = 0;
        MainMenu::Ismainselectload = false;
        MainMenu::bulletNumber = 0;
        MainMenu::gift_Collected = false;
    });
    c.inspectable();
    c.contentCheck([](const MainMenu& m, const auto&) { return checkMenu(m); });
});

}  // namespace

// A step of the menu's set-up, run on its own so that an object missing from one step
// skips that step alone and never the saved writes of the steps after it.
struct MainMenu::SetUpStep {
    const char* name;
    void (MainMenu::*run)();
};

Ref<MainMenu> MainMenu::Instance;
bool MainMenu::hasAdShown = false;

void MainMenu::awake() {
    Instance = this;
    // The order matters. "store visit" hides the gun panel that "false menu" may have opened,
    // unless Is_Store is 1, and "store shortcut" must follow both it and "summer offer", because
    // it shows the gun panel and hides the figure that those would otherwise hide and show again.
    static constexpr SetUpStep steps[] = {
        {"time and sound", &MainMenu::resumeTimeAndSound},
        {"standing figure", &MainMenu::showFigure},
        {"first visit under way", &MainMenu::keepFirstVisitButton},
        {"first visit", &MainMenu::startFirstVisit},
        {"boss shortcuts", &MainMenu::showBossShortcuts},
        {"carousel gun", &MainMenu::showCarouselGun},
        {"gun panels", &MainMenu::restoreGunPanels},
        {"false menu", &MainMenu::openFalseMenu},
        {"spread locks", &MainMenu::showAllBoughtSpreads},
        {"first character", &MainMenu::ownFirstCharacter},
        {"free character", &MainMenu::ownFreeCharacter},
        {"gun locks", &MainMenu::Gun_Texture_flayer_lockbutton_remove},
        {"daily-rewards package", &MainMenu::findDailyRewards},
        {"guided visit", &MainMenu::startGuidedVisit},
        {"store visit", &MainMenu::prepareStoreVisit},
        {"treasure boxes", &MainMenu::showOpenedGifts},
        {"reward number", &MainMenu::clearRewardNumber},
        {"hidden panels", &MainMenu::hideLaterPanels},
        {"return home", &MainMenu::returnHome},
        {"restart", &MainMenu::clearRestart},
        {"first gun", &MainMenu::ownFirstGun},
        {"store hands", &MainMenu::hideStoreHands},
        {"summer offer", &MainMenu::showFigureWithoutOffer},
        {"store shortcut", &MainMenu::openStoreShortcut},
    };
    runSteps(steps);
}

void MainMenu::start() {
    static constexpr SetUpStep steps[] = {
        {"daily reward", &MainMenu::restoreDailyReward},
        {"character", &MainMenu::restoreCharacter},
        {"spread keys", &MainMenu::createSpreadKeys},
        {"bosses caught", &MainMenu::showBossesCaught},
        {"first run", &MainMenu::openFirstRun},
        {"failures", &MainMenu::clearFailures},
        {"switches", &MainMenu::showSwitches},
        {"gun in use", &MainMenu::restoreSelectedGun},
        {"cross promotion", &MainMenu::offerCrossPromotion},
        {"guns unlocked", &MainMenu::unlockGunsAfterLastBoss},
        {"balances", &MainMenu::showBalances},
    };
    runSteps(steps);
}

template <std::size_t N>
void MainMenu::runSteps(const SetUpStep (&steps)[N]) {
    for (const SetUpStep& step : steps) {
        // Changes a step made before it threw stay in place, so a key written ahead of the failing
        // line is kept. Only exceptions derived from std::exception are caught; others end the
        // whole run.
        try {
            (this->*step.run)();
        } catch (const std::exception& e) {
            log::warning(std::string("MainMenu: set-up step \"") + step.name +
                         "\" skipped: " + e.what());
        }
    }
}

// The set-up when the menu scene is created.

void MainMenu::resumeTimeAndSound() {
    // Time scale and audio pause are global, so values set before this scene, such as those of a
    // paused game, could otherwise carry over into the menu.
    Time::setTimeScale(1);
    AudioListener::setPause(false);
    applyToMixer();
}

void MainMenu::showFigure() {
    show(CharacterStickman, true);
}

void MainMenu::keepFirstVisitButton() {
    // Runs before startFirstVisit may set the key, so it acts only on a visit already under way
    // from before.
    if (!isOne(keys::AfterLevel5Main)) return;
    show(Player_First_Btn, true);
    show(PlayerSimpleBtn, false);
}

void MainMenu::startFirstVisit() {
    // While LevelOneFirsttime is 0 each load of the menu begins the visit again; the key written
    // here is read straight back by the check below, so the step goes on in the same run.
    if (SaveStore::getInt(keys::LevelOneFirsttime) == 0)
        SaveStore::setInt(keys::AfterLevel5Main, 1);
    if (!isOne(keys::AfterLevel5Main)) return;
    show(CharacterStickman, false);
    show(Open_LevelPanel, false);
    show(Player_First_Btn, true);
    for (std::size_t i = 0; i < 5; ++i) show(BGFirstTime.at(i), i == 0);
    for (const Ref<Button>& button : MenuBtnsHide)
        if (button) button->interactable = false;
}

void MainMenu::showBossShortcuts() {
    for (const BossShortcut& shortcut : bossShortcuts) {
        if (!isOne(shortcut.key)) continue;
        // Cleared before the button is shown, so the shortcut appears on one menu load only, even
        // if showing it fails.
        SaveStore::setInt(shortcut.key, 0);
        show(this->*shortcut.button, true);
        show(BackingBtn, false);
    }
}

void MainMenu::openFalseMenu() {
    if (!isOne(keys::IsFalseMenu)) return;
    SaveStore::setInt(keys::IsFalseMenu, 0);
    show(MenuUI, false);
    show(CharacterStickman, false);
    show(GunSelectionUi, true);
}

void MainMenu::ownFirstCharacter() {
    if (!SaveStore::hasKey(keys::Character)) SaveStore::setInt(keys::character(0), 1);
}

void MainMenu::prepareStoreVisit() {
    // Any value but 1 means no store visit, and then the gun panel is closed even if openFalseMenu
    // has just opened it.
    if (!isOne(keys::Is_Store)) {
        show(GunSelectionUi, false);
        return;
    }
    SaveStore::setInt(keys::IsFalseMenu, 0);
}

void MainMenu::showOpenedGifts() {
    // at() throws on a list that is too short, and runSteps turns that into a skipped step instead
    // of a read past the end.
    for (std::size_t i = 0; i < giftKeys.size(); ++i)
        if (isOne(giftKeys[i])) gift_Boxes.at(i)->color = openedGift;
}

void MainMenu::clearRewardNumber() {
    // Class-wide, so without this the number from an earlier menu would still be there.
    videoNumber = 0;
}

void MainMenu::hideLaterPanels() {
    show(LevelSelectionUI, false);
    show(LoadingUi, false);
    show(ExitUi, false);
    show(ExitUi2, false);
}

void MainMenu::returnHome() {
    // Both flags are needed and both are used up: home belongs to InGameUI, and Ismainselectload
    // is set by ExitNo, BackFromSetting and BackFromGS.
    if (!InGameUI::home || !Ismainselectload) return;
    InGameUI::home = false;
    Ismainselectload = false;
    show(MenuUI, true);
    show(CharacterStickman, true);
}

void MainMenu::clearRestart() {
    InGameUI::isRestart = false;
}

void MainMenu::ownFirstGun() {
    SaveStore::setInt(keys::gun(0), 1);
}

void MainMenu::hideStoreHands() {
    if (SaveStore::getInt(keys::Is_Store) != 0) return;
    show(Hand, false);
    show(Hand2, false);
    show(Massage, false);
}

void MainMenu::showFigureWithoutOffer() {
    if (SaveStore::getInt(keys::SummerOfferOn) == 0) show(CharacterStickman, true);
}

void MainMenu::openStoreShortcut() {
    // This step shows the gun panel whatever prepareStoreVisit decided, and uses up its key so
    // that it happens for one menu load.
    if (!isOne(keys::FromStoreBtn)) return;
    SaveStore::setInt(keys::FromStoreBtn, 0);
    show(GunSelectionUi, true);
    show(CharacterStickman, false);
    show(settingPanel, false);
    show(MenuUI, false);
}

// The set-up on the first frame.

void MainMenu::showBossesCaught() {
    for (int boss = 1; boss <= lastBoss; ++boss) {
        if (!isOne(keys::isCaught(boss))) continue;
        // Bosses count from 1 and rows from 0, so boss 3 is read from index 2 and boss 7 from the
        // last row.
        const BossMark& mark = bossMarks[static_cast<std::size_t>(boss - 1)];
        show(this->*mark.caught, true);
        show(this->*mark.wanted, false);
    }
}

void MainMenu::openFirstRun() {
    // A key that reads 0 marks the very first run: it opens on the daily reward with the menu
    // hidden. Later runs bring the menu up through a delayed call with no wait.
    if (SaveStore::getInt(keys::FirstTime) != 0) {
        invoke("MainMenuPanelActive", 0);
        return;
    }
    SaveStore::setInt(keys::FirstTime, 1);
    show(DailyRewardPanel, true);
    show(MenuUI, false);
}

void MainMenu::clearFailures() {
    InGameUI::failcount = 0;
}

void MainMenu::showSwitches() {
    ui_parts::setSwitchImages(soundButton, soundButton2, soundOnOff, isSound);
    ui_parts::setSwitchImages(musicButton, musicButton2, soundOnOff, isMusic);
}

void MainMenu::offerCrossPromotion() {
    // In the first session the promotion is skipped: setting hasAdShown also keeps it away from
    // later menu loads until the flag is reset.
    if (SaveStore::getInt(keys::Session) == 0) {
        SaveStore::setInt(keys::Session, 1);
        hasAdShown = true;
        return;
    }
    // With the gun panel open the flag stays false, so the promotion is still due at a later menu
    // load.
    if (hasAdShown || shown(GunSelectionUi)) return;
    // Set before the summer-offer check, so a running offer uses up the turn as well.
    hasAdShown = true;
    if (isOne(keys::SummerOfferOn)) return;
    show(crossPromoAd, true);
    show(CharacterStickman, false);
}

void MainMenu::unlockGunsAfterLastBoss() {
    if (isOne(keys::isCaught(lastBoss))) SaveStore::setInt(keys::GunsUnlocked, 1);
}

void MainMenu::showBalances() {
    // Coins go through balances while diamonds are read from the save directly; each figure is
    // turned to text once and written to every counter that is set.
    const std::string coins = std::to_string(balances::coins());
    const std::string diamonds = std::to_string(SaveStore::getInt(keys::Diamonds));
    for (const Ref<Text>& counter : TotalCoinsText)
        if (counter) counter->text = coins;
    for (const Ref<Text>& counter : TotalDiamondstext)
        if (counter) counter->text = diamonds;
}

// Every frame: the back key acts on the topmost panel. A panel that covers the menu (the
// gun shop opened from a level, the level selection) comes before the menu under it, and
// nothing acts while a loading overlay, the daily reward, a privacy text or an advert is
// in front.

void MainMenu::update() {
    countDownDailyReward();
    handleBackKey();
}

void MainMenu::handleBackKey() {
    if (!Input::backKeyDown() || !Application::isFocused()) return;
    if (shown(LoadingUi) || shown(DailyRewardPanel) || shown(crossPromoAd)) return;
    for (const Ref<GameObject>& panel : Privacy_Panel)
        if (shown(panel)) return;
    // The first open panel in this order takes the press, and only that one. ExitButton hides
    // MenuUI and shows ExitUi2, so a second press lands on ExitNo and brings the menu back.
    if (shown(ShopUi)) return CloseShop();
    if (shown(ExitUi2)) return ExitNo();
    if (shown(GunSelectionUi)) return BackFromGS();
    if (shown(LevelSelectionUI)) return LevelSelectionBackButton();
    if (shown(MenuUI)) return ExitButton();
}

// Navigation, settings and the exit dialog.

void MainMenu::ExitButton() {
    show(ExitUi2, true);
    show(MenuUI, false);
}

void MainMenu::ExitNo() {
    // Lets returnHome act on a later menu load, provided InGameUI::home is set by then.
    Ismainselectload = true;
    show(ExitUi, false);
    show(ExitUi2, false);
    show(MenuUI, true);
}

void MainMenu::ExitYes() {
    Application::quit();
}

void MainMenu::SettingPanel() {
    show(settingPanel, true);
    show(settingPanel2, false);
    show(MenuUI, false);
}

void MainMenu::BackFromSetting() {
    Ismainselectload = true;
    show(settingPanel, false);
    show(settingPanel2, false);
    show(MenuUI, true);
}

void MainMenu::sound() {
    // The flag changes first, since the images are set from it and applyToMixer, called without
    // arguments, must find the new value. Being class-wide, it holds for the next menu load, where
    // showSwitches and resumeTimeAndSound apply it again.
    isSound = !isSound;
    ui_parts::setSwitchImages(soundButton, soundButton2, soundOnOff, isSound);
    applyToMixer();
}

void MainMenu::music() {
    isMusic = !isMusic;
    ui_parts::setSwitchImages(musicButton, musicButton2, soundOnOff, isMusic);
    applyToMixer();
}

void MainMenu::BackFromGS() {
    Ismainselectload = true;
    SaveStore::setInt(keys::Is_Back, 1);
    show(GunSelectionUi, false);
    show(CharacterStickman, true);
    show(MenuUI, true);
    if (isOne(keys::Is_Store)) {
        // Cleared before the reload: with the key still 1, prepareStoreVisit in the new menu would
        // take it for another store visit.
        SaveStore::setInt(keys::Is_Store, 0);
        SceneManager::loadScene(scenes::mainMenu);
    }
    // There is no return after the reload request, so the panel and the music are switched back on
    // both paths.
    show(DailyRewardPanel, false);
    enableMusic(MusicSound, true);
    enableMusic(StoreSound1, false);
    enableMusic(StoreSound2, false);
}

void MainMenu::enableMusic(const Ref<GameObject>& holder, bool enabled) {
    // Switches the component and not its object, so the holder stays active; a holder without an
    // AudioSource is left alone.
    if (auto* source = holder->getComponent<AudioSource>()) source->setEnabled(enabled);
}

void MainMenu::CloseShop() {
    show(ShopUi, false);
    InGameUI::isGuideToStore = false;
}

void MainMenu::MainMenuPanelActive() {
    show(MenuUI, true);
}

void MainMenu::ComingSoonActive() {
    show(ComingSoonText, true);
}

void MainMenu::ComingSoonDeactive() {
    show(ComingSoonText, false);
}

void MainMenu::CloseDailyReward() {
    show(DailyRewardPanel, false);
}

// Same effect as CloseDailyReward; both names are registered operations, so removing one would
// break whatever calls it by name.
void MainMenu::OffDailyRewardPanel() {
    show(DailyRewardPanel, false);
}

// Links and privacy.

void MainMenu::RateUs() {
    openLink("store_page");
}

void MainMenu::rateus() {
    openLink("store_page");
}

void MainMenu::FBUs() {
    openLink("facebook");
}

void MainMenu::YoutubeUs() {
    openLink("youtube");
}

void MainMenu::TwitterUs() {
    openLink("twitter");
}

void MainMenu::OpenPrivacy2() {
    show(CharacterStickman, false);
    // Shows privacy text 1; CrossPrivacy is the way back, hiding both texts and showing the figure
    // again.
    show(Privacy_Panel.at(1), true);
}

void MainMenu::OpenPrivacy() {
    openLink("privacy_policy_menu");
}

void MainMenu::Privacy_link() {
    openLink("privacy_policy");
    CrossPrivacy();
}

void MainMenu::CrossPrivacy() {
    show(CharacterStickman, true);
    show(Privacy_Panel.at(0), false);
    show(Privacy_Panel.at(1), false);
}

// Analytics.

void MainMenu::LoadingTextActive() {
    sendGameStart();
}

void MainMenu::sendGameStart() const {
    // The version code becomes part of the event's name, so each code counts as an event of its
    // own: "12" gives "game_start_12".
    Analytics::customEvent("game_start_" + levelVersionCode, {{"level_index", 0}});
}

void MainMenu::Closeeee() {
    Analytics::customEvent("crossButton", {{"button", 1}});
}

// The first visit: its steps act only while it is under way.

bool MainMenu::firstVisit() const {
    return isOne(keys::AfterLevel5Main);
}

void MainMenu::showOverlays(std::initializer_list<int> overlays, int shownOne) {
    // Touches only the listed overlays and shows at most one. With {1, 2, 3, 4} and 2, overlay 2
    // comes on, 1, 3 and 4 go off, and 0 stays as it was.
    for (int i : overlays) show(BGFirstTime.at(static_cast<std::size_t>(i)), i == shownOne);
}

void MainMenu::BtnFirstClaimReward() {
    if (!firstVisit()) return;
    show(CharacterStickman, true);
    // Overlay 0 is not in the list, so it stays as it is beside overlay 2 until BtnFirstTimerBG
    // hides it after the delay.
    showOverlays({1, 2, 3, 4}, 2);
    invoke("BtnFirstTimerBG", 2);
}

void MainMenu::BtnFirstEidAds() {
    if (!firstVisit()) return;
    showOverlays({0, 1, 2, 3, 4}, 2);
}

void MainMenu::BtnFirstMode() {
    if (!firstVisit()) return;
    showOverlays({0, 1, 2, 3, 4}, 4);
}

void MainMenu::BtnFirstTimerBG() {
    // Has no first-visit check: it only hides overlay 0, which is still right if the visit ended
    // during the wait.
    show(BGFirstTime.at(0), false);
}

void MainMenu::BtnSecondlevel() {
    // Ends the visit, after which the handlers that check firstVisit do nothing; startFirstVisit
    // sets the key again at the next menu load if LevelOneFirsttime is still 0.
    SaveStore::setInt(keys::AfterLevel5Main, 0);
}

void MainMenu::OnOfferActive() {
    BtnFirstEidAds();
}

}  // namespace rc
