// The pause flow of the interface: the pause panels, the settings with the sound and music
// switches, restart, the ways home, the gun-shop shortcuts and the links.
#include <string>
#include <string_view>

#include "level/game_manager.h"
#include "level/menu_choices.h"
#include "level/reward_cool_down.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace rc {

using namespace ui_parts;

namespace {

// The per-scene rules of the pause.
enum class Rule {
    HintOnPause,  ///< the pause panel offers a free hint
    Rescue,       ///< the rescue target's text hides over the pause while the captive is free
};
// Each lookup names the rule it asks about, because one scene can match several rows: level 20
// falls under the hint row, which starts at level 6, and also has the rescue row to itself.
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level6, scenes::andLater, Rule::HintOnPause},
    {scenes::level20, Rule::Rescue},
};

// Shortcuts from a boss level's panel to the shop page of the gun that beats the boss, with
// the chapter the menu offers to come back to.
struct StoreShortcut {
    // Number of the gun whose shop page opens. It has to lie between 2 and 6, the range
    // openStoreShortcut clears; a gun outside it would keep its flag when another shortcut is
    // used.
    int gun;
    // A view, not a copy, so it must refer to a key constant that lives as long as the program.
    std::string_view chapterKey;
};
constexpr StoreShortcut storeShortcut1{2, keys::LevelTenPanel};
constexpr StoreShortcut storeShortcut2{3, keys::LevelTowentyPanel};
constexpr StoreShortcut storeShortcut3{4, keys::LevelThirtyPanel};
// The A variants lead to the same gun as their namesakes and differ only in the chapter key, as
// two boss chapters share one gun: 3 and 3A both open gun 4, 4 and 4A both open gun 5.
constexpr StoreShortcut storeShortcut3A{4, keys::LevelFortyPanel};
constexpr StoreShortcut storeShortcut4{5, keys::LevelFiftyPanel};
constexpr StoreShortcut storeShortcut4A{5, keys::LevelSixtyPanel};
constexpr StoreShortcut storeShortcut5{6, keys::LevelSeventyPanel};

void openLink(std::string_view name) {
    Application::openURL(Links::url(name));
}

// Tells the menu through saved keys which shop page to open and where the player came from. For
// storeShortcut2 the page flag of gun 3 becomes 1, those of guns 2, 4, 5 and 6 become 0, and then
// the store key and the level 20 chapter key are saved.
void openStoreShortcut(const StoreShortcut& shortcut) {
    // The scene changes only after this handler returns, so the keys are in place for the
    // menu's set-up.
    SceneManager::loadScene(menuSceneName);
    SaveStore::setInt(keys::gunPanel(shortcut.gun), 1);
    // The flags outlive the scene, so one left at 1 by an earlier shortcut would compete with the
    // page chosen now.
    for (int gun = 2; gun <= 6; ++gun)
        if (gun != shortcut.gun) SaveStore::setInt(keys::gunPanel(gun), 0);
    save(keys::FromStoreBtn);
    save(shortcut.chapterKey);
}

// The initialiser does the registration while the program's static objects are being set up. The
// strings passed to invoke and cancelInvoke in the pause and failure flows are names from the
// operation lists below, so renaming such a method means changing its list entry and each of those
// strings together.
const bool registered = registerClass<InGameUI>("InGameUI", [](ClassBuilder<InGameUI>& c) {
    // The run.
    RC_FIELDS(c, gameManager, soundcontrol);
    // What gameplay sees: the outcome, and the objects and templates it uses.
    RC_FIELDS(c, failed, fail_ad_bool, PanelsEnabled, completionBegun, lost, hasFocus,
              levelVersionCode, TotalRecievedCoins, Clock, Alarm, Clocktick, soundmixer,
              BloodEffect, Lasers, characters_new, MoveSlider, shoot_collider_obj, Hint, help,
              lvl20RescueText, level_17);
    // The display.
    RC_FIELDS(c, HudUI, ShootBtn, PauseBtn, TimeBar, ButtonHider, HintBulbPerma, LevelNo,
              LevelStarterTxt, TargetShotText, TargetTimeText, TargetCompleteText, LaserCountText,
              RemTimeText, Levels_Time, TotalDiamondText, TotalDiamondTextExtra);
    // Pause and settings.
    RC_FIELDS(c, prevTimeScale, PauseUi, PauseUi2, SettingsPanel, SettingsPanel2, PauseText,
              soundButton, soundButton2, musicButton, musicButton2, soundOnOff, HomeBtnMain,
              HomeFirstTimeBtn, LoadingPanel, Privacy_Panel);
    // Completion.
    RC_FIELDS(c, completed_bool, health, IsLevelCurrent, StarCamera, TempCamObject, diamondsPaid,
              GameCompleteUI, GameCompleteUI2, Congrates, CongratesSound, StarsCongrates, healthBar,
              ShineBar, BossesBox, Gidnap, VideoDealPanel, TenPerc, DoubleCoinsBtn,
              CoinsRecievedText, Diamonds_Received, CoinSound, next_Normal, next_Animated, NextBtn2,
              Next_Main, rateus_panel, StarCameraObject, LevelCurrentNo, goto_gun_store_panel,
              goto_gun_store_panel_text, store_panel_dialogs);
    // Failure.
    RC_FIELDS(c, GameOverUi, GameOverUi2, LevelFailHintText, NoRewardedTxtDiamond);
    // Second chances.
    RC_FIELDS(c, ReloadRewardPanel, TimerRewardPanel);
    // Hints.
    RC_FIELDS(c, HintBulb, shoothelphand, helphandl3, StoreGuide);

    // These are static and keep their values when a scene is reloaded. Restart leaves failcount
    // alone, for example, so a failure before the restart can still bring back the hint bulb in
    // ResumeButton afterwards.
    RC_CLASS_FIELDS(c, isSound, isMusic, failcount, home, isRestart, isGuideToStore);
    // Display, music and captive cry.
    RC_OPERATIONS(c, Play, Show, PlaySoundGP, PlayMusic, PrincesSoundActive, PrincesSoundDeactive);
    // Shooting.
    RC_OPERATIONS(c, Shoot, AutoShoot);
    // Pause, resume and settings.
    RC_OPERATIONS(c, PauseButton, PauseActive, TimeActive, ResumeButton, SettingBtnClick,
                  BackFromSettingBtn, soundGP, musicGP);
    // Restart and home.
    RC_OPERATIONS(c, Restart, HomeButton, LoadPanelActive, HomeSceneLoad, HomePauseFailActiver,
                  Home_MainMenuActiver);
    // Gun-shop shortcuts and links.
    RC_OPERATIONS(c, StoreBtnClickSimple, StoreBtnClick1, StoreBtnClick2, StoreBtnClick3,
                  StoreBtnClick3A, StoreBtnClick4, StoreBtnClick4A, StoreBtnClick5, OpenPrivacy,
                  CrossPrivacy, Privacy_link, RateUs, FBUs, YoutubeUs, TwitterUs);
    // Hints.
    RC_OPERATIONS(c, EnableHint, HintOff, invoke_Cancel, closehelp, ShowGuidePanel, PlayHintSound,
                  StartTextAnimation);
    // Completion: the celebration, the panel, the coins, the stars and the ways on.
    RC_OPERATIONS(c, CongratesPanelActive, StarsCongActive1, StarsCongActive2, StarsCongActive3,
                  StarsCongActive4, StarsCongActive5, ShowStarsActives, CongratesPanelDeactive,
                  complete, BarActive1, BarActive2, BarActive3, BarActive4, BarActive5, BarActive6,
                  BarActive7, BarActive8, BarActive9, BarActive10, BarActive11, BarActive12,
                  BarActive13, CompleteActivePanl, StartCounter, ShowStars, NextBtn, NextLevel,
                  NextLevelNewBtn, Next_MainMenu, DoubleCoins, TenPercentCoins, ShowRateUsPanel,
                  ShowRateUsHide, rate, hide_stars, show_store_panel_dialogs_fun, exit_store_panel,
                  Lines_For_Levels_Above_60);
    // Failure and second chances.
    RC_OPERATIONS(c, over, full_failed, FailActive, GameOverActive, CrossBtn, FailActiveCrossBtn,
                  ReloadReawrdActive, ReloadReawrDeactive, TimerReawrdActive, reload_gun_reward,
                  timer_increase_reward, Fail_Reward, Reward_On_Diamonds_When_Bullets_Ended,
                  Reward_On_Diamonds_When_Time_Ended, rewardoff, timer_reward_off,
                  cancel_invoke_ads);
    // Start values of the class-wide state. A static field added to the class needs its own line
    // here, or it keeps whatever value it last had when the others are put back.
    c.statics([] {
        InGameUI::instance.reset();
        LevelScreen::instance.reset();
        InGameUI::isSound = true;
        InGameUI::isMusic = true;
        InGameUI::failcount = 0;
        InGameUI::home = false;
        InGameUI::isRestart = false;
        InGameUI::isGuideToStore = false;
    });
    c.inspectable();
});

// A build without the menu refuses to load it; the level then goes on as it was instead of
// waiting behind the loading panel for ever: paused again when it was left from the pause,
// as the way home set the game running for its delayed load.
void stayIfRefused(const InGameUI& ui, bool refused) {
    if (!refused) return;
    showIfSet(ui.LoadingPanel, false);
    // Either pause panel being up is the sign that the player left from the pause, since
    // HomeButton has already overwritten the time scale and the audio pause. With neither up, as
    // on the way home from a failure, the game is left running.
    if (!ui.PauseUi->activeSelf() && !ui.PauseUi2->activeSelf()) return;
    Time::setTimeScale(0);
    AudioListener::setPause(true);
}

}  // namespace

// Pausing takes two steps: the buttons and sounds go at once, while the panel and the frozen clock
// follow 0.1 seconds later through PauseActive and TimeActive. ResumeButton undoes both steps, so
// something newly hidden here usually needs a matching line there.
void InGameUI::PauseButton() {
    TimeBar->setActive(false);
    PauseBtn->setActive(false);
    HintBulbPerma->setActive(false);
    // The clock is frozen by a delayed call of its own and not right here, because delayed calls
    // need running time: a time scale of 0 set now would hold back the panel as well.
    invoke("PauseActive", 0.1f);
    invoke("TimeActive", 0.1f);
    PauseUi2->setActive(false);
    // Until Home_MainMenuActiver saves this key, a separate home button replaces the usual one.
    // Slot 1 of both lists belongs to the pause; FailActiveCrossBtn does the same with slot 2 for
    // the failure panel.
    if (SaveStore::getInt(keys::LevelFiveFirsttime) == 0) {
        HomeFirstTimeBtn.at(1)->setActive(true);
        HomeBtnMain.at(1)->setActive(false);
    }
    PauseText->text = scenes::holds(sceneRules, Rule::HintOnPause)
                          ? "Get Free Hint If You Fail This Mission!"
                          : "HURRY BACK...!";
    GameManager& gm = controller();
    if (gm.alarmaudio) gm.alarmaudio->pause();
    if (gm.clockaudio) gm.clockaudio->pause();
    AudioListener::setPause(true);
    showIfSet(help, false);
    // ResumeButton makes the same test before showing the text again, so the two conditions must
    // change together; otherwise the text could appear while enemies remain or stay hidden after
    // the pause.
    if (scenes::holds(sceneRules, Rule::Rescue) && gm.StickManCount <= 0)
        lvl20RescueText->setActive(false);
    PanelsEnabled = true;
    // The child is picked by its position, so adding, removing or reordering earlier children of
    // the interface object makes this line hide a different one.
    showChild(gameObject(), 29, false);
    showIfSet(gm.Hilighter, false);
    showIfSet(gm.Haand, false);
}

void InGameUI::PauseActive() {
    PauseUi->setActive(true);
    GameManager& gm = controller();
    showEntries(gm.LeftRihgtBtnObj, false);
    silenceLevelSounds(gm);
    showIfSet(gm.HelpPrincesImg, false);
}

void InGameUI::TimeActive() {
    Time::setTimeScale(0);
}

void InGameUI::ResumeButton() {
    TimeBar->setActive(true);
    PauseBtn->setActive(true);
    // The bulb returns only after at least one failure and while the first child of Hint is
    // hidden. With failcount 0, no Hint, or a Hint without children, it stays hidden as
    // PauseButton left it.
    if (failcount > 0 && Hint && Hint->transform().childCount() > 0 &&
        !Hint->transform().getChild(0)->gameObject().activeSelf())
        HintBulbPerma->setActive(true);
    Time::setTimeScale(1);
    PauseUi->setActive(false);
    PauseUi2->setActive(false);
    GameManager& gm = controller();
    if (gm.alarmaudio) gm.alarmaudio->play();
    if (gm.clockaudio) gm.clockaudio->play();
    AudioListener::setPause(false);
    showIfSet(help, true);
    if (scenes::holds(sceneRules, Rule::Rescue) && gm.StickManCount <= 0)
        lvl20RescueText->setActive(true);
    PanelsEnabled = false;
    showEntries(gm.LeftRihgtBtnObj, true);
    // Unlike the arrows and the help image, these two pointers are not brought back after a pause.
    showIfSet(gm.Hilighter, false);
    showIfSet(gm.Haand, false);
    showIfSet(gm.LeftRightBtn, true);
    showIfSet(gm.HelpPrincesImg, true);
    enableSounds(gm.WaterySound, true);
    enableSounds(gm.OtherSounds, true);
    pulseCaptiveCry(*this);
}

void InGameUI::SettingBtnClick() {
    SettingsPanel->setActive(false);
    SettingsPanel2->setActive(true);
    PauseUi2->setActive(false);
}

// The way back leads to PauseUi2, not to the PauseUi panel that PauseActive opened. That is why
// ResumeButton closes both panels and stayIfRefused checks both.
void InGameUI::BackFromSettingBtn() {
    SettingsPanel->setActive(false);
    SettingsPanel2->setActive(false);
    PauseUi2->setActive(true);
    PauseUi->setActive(false);
}

// The flag is flipped first, so that the switch images and the mixer both follow the new value.
// musicGP keeps the same order.
void InGameUI::soundGP() {
    isSound = !isSound;
    setSwitchImages(soundButton, soundButton2, soundOnOff, isSound);
    applyToMixer();
}

void InGameUI::musicGP() {
    isMusic = !isMusic;
    setSwitchImages(musicButton, musicButton2, soundOnOff, isMusic);
    applyToMixer();
}

// A restart may come from the pause, so the clock and the audio are set running first; otherwise
// the reloaded level could begin frozen and silent.
void InGameUI::Restart() {
    Time::setTimeScale(1);
    const int level = scenes::levelIndexOf(scenes::current());
    // The saved key limits the event to one per level: the first restart of level 7 sends index 7
    // and saves the key, and later restarts of that level send nothing.
    const std::string sent = keys::levelRestart(level);
    if (SaveStore::getInt(sent) == 0) {
        Analytics::customEvent("retry", {{"index", level}});
        save(sent);
    }
    AudioListener::setPause(false);
    // The change of scene waits until this handler returns, so the controller and its objects can
    // still be used below.
    SceneManager::loadScene(SceneManager::activeSceneName());
    GameManager& gm = controller();
    showIfSet(gm.Hilighter, false);
    showIfSet(gm.Haand, false);
    silenceLevelSounds(gm);
}

void InGameUI::HomeButton() {
    reward_cool_down::saveAt(WallClock::now());
    home = true;
    MenuChoices::Ismainselectload = true;
    AudioListener::setPause(false);
    // The load below is a delayed call and would not come due while the clock stands still, as it
    // does when home is chosen from the pause.
    Time::setTimeScale(1);
    // The loading panel goes up first and the load follows 0.2 seconds later, which gives the
    // panel time to be drawn. The keys below are saved within that gap, before the menu is asked
    // for.
    invoke("LoadPanelActive", 0);
    invoke("HomeSceneLoad", 0.2f);
    for (std::string_view key :
         {keys::LevelOneFirsttime, keys::DailyRewardFalse, keys::SummerOfferOn})
        save(key);
}

void InGameUI::LoadPanelActive() {
    LoadingPanel->setActive(true);
}

void InGameUI::HomeSceneLoad() {
    stayIfRefused(*this, !SceneManager::loadScene(scenes::mainMenu));
}

// Loads the menu in the background, so the panel can go up in the same call without a delay. The
// routine takes the panel down again if the load is refused.
void InGameUI::HomePauseFailActiver() {
    LoadingPanel->setActive(true);
    startRoutine(hideWhenRefused(SceneManager::loadSceneAsync(scenes::mainMenu), LoadingPanel));
    save(keys::HomeFirstTime);
    save(keys::SummerOfferOn);
}

void InGameUI::Home_MainMenuActiver() {
    // Saving LevelFiveFirsttime ends the special home buttons that PauseButton and
    // FailActiveCrossBtn show while it is unset.
    for (std::string_view key : {keys::AfterLevel5, keys::LevelFiveFirsttime,
                                 keys::LevelOneFirsttime, keys::SummerOfferOn})
        save(key);
    LoadingPanel->setActive(true);
    startRoutine(hideWhenRefused(SceneManager::loadSceneAsync(scenes::mainMenu), LoadingPanel));
}

// Opens the shop without choosing a gun: the page flags written by openStoreShortcut are left as
// they are.
void InGameUI::StoreBtnClickSimple() {
    save(keys::FromStoreBtn);
    save(keys::IsFalseMenu);
    SceneManager::loadScene(menuSceneName);
}

void InGameUI::StoreBtnClick1() {
    openStoreShortcut(storeShortcut1);
}

void InGameUI::StoreBtnClick2() {
    openStoreShortcut(storeShortcut2);
}

void InGameUI::StoreBtnClick3() {
    openStoreShortcut(storeShortcut3);
}

void InGameUI::StoreBtnClick3A() {
    openStoreShortcut(storeShortcut3A);
}

void InGameUI::StoreBtnClick4() {
    openStoreShortcut(storeShortcut4);
}

void InGameUI::StoreBtnClick4A() {
    openStoreShortcut(storeShortcut4A);
}

void InGameUI::StoreBtnClick5() {
    openStoreShortcut(storeShortcut5);
}

void InGameUI::OpenPrivacy() {
    Privacy_Panel.at(0)->setActive(true);
}

void InGameUI::CrossPrivacy() {
    Privacy_Panel.at(0)->setActive(false);
}

// The panel is closed as the link opens, so a player returning to the game does not have to
// dismiss it.
void InGameUI::Privacy_link() {
    openLink("privacy_policy");
    Privacy_Panel.at(0)->setActive(false);
}

void InGameUI::RateUs() {
    openLink("store_page");
}

void InGameUI::FBUs() {
    openLink("facebook");
}

void InGameUI::YoutubeUs() {
    openLink("youtube");
}

void InGameUI::TwitterUs() {
    openLink("twitter");
}

}  // namespace rc
