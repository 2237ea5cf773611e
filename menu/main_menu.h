#pragma once
// The main menu controller. It rebuilds the menu from the saved state each time the menu
// scene loads, handles the back key, and holds the handlers of the menu's buttons. Its
// class-wide members (MenuChoices, AudioSwitches) carry choices across scenes for the run.

#include <cstddef>
#include <initializer_list>
#include <string>

#include "level/audio_switches.h"
#include "level/menu_choices.h"
#include "menu/main_menu_daily_state.h"
#include "menu/main_menu_levels_state.h"
#include "menu/main_menu_panels_state.h"
#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class MainMenu : public Behaviour,
                 public MenuChoices,
                 public AudioSwitches,
                 public MainMenuPanels,
                 public MainMenuFirstVisit,
                 public MainMenuDisplay,
                 public MainMenuLevels,
                 public MainMenuDaily {
public:
    /// The menu controller of the running menu scene; unset (or found again) in other scenes.
    static Ref<MainMenu> Instance;
    /// The cross-promotion panel was already handled this run.
    static bool hasAdShown;

    /// Build tag appended to analytics event names.
    std::string levelVersionCode = "58";
    /// Seconds left of the daily-reward cool-down.
    float cTime = 86400;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;

    // Navigation, settings and the exit dialog.
    void ExitButton();
    void ExitNo();
    void ExitYes();
    void SettingPanel();
    void BackFromSetting();
    void sound();
    void music();
    void BackFromGS();
    void CloseShop();
    void MainMenuPanelActive();
    void ComingSoonActive();
    void ComingSoonDeactive();
    void CloseDailyReward();
    void OffDailyRewardPanel();
    // Links and privacy.
    void RateUs();
    void rateus();
    void FBUs();
    void YoutubeUs();
    void TwitterUs();
    void OpenPrivacy2();
    void OpenPrivacy();
    void Privacy_link();
    void CrossPrivacy();
    // Analytics.
    void LoadingTextActive();
    void Closeeee();
    // The first visit.
    void BtnFirstClaimReward();
    void BtnFirstEidAds();
    void BtnFirstMode();
    void BtnFirstTimerBG();
    void BtnSecondlevel();
    void OnOfferActive();
    void PlayerFirstActive();
    void doNothing() {}
    void Open_LevelOne() {}
    void SoundActive() {}

    // Modes (main_menu_modes.cpp).
    void GoToModesSelection();
    void BackFromNewModeSelection();
    void PlayButton();
    void AdventureBtn();
    void PlayerBtn();
    void ModeSelectBackBtn();
    void AdventureModeBackBtn();
    void ModeClick();
    void NextMode();
    void PrevMode();

    // Level panels and the boss shortcuts (main_menu_levels.cpp).
    void OpenLSPanel();
    void LevelSelectionBackButton();
    void LevelTenOpen();
    void LevelTowentyOpen();
    void LevelThirtyOpen();
    void LevelFortyOpen();
    void LevelFiftyOpen();
    void LevelSixtyOpen();
    void LevelSeventyOpen();
    void SelectLevelActive10();
    void SelectLevelActive20();
    void SelectLevelActive30();
    void SelectLevelActive40();
    void SelectLevelActive50();
    void SelectLevelActive60();
    void SelectLevelActive70();

    // The daily reward, its countdown and the gifts beside it (main_menu_daily.cpp).
    void ClaimYourReward();
    void GiveRewardHere(int day);
    void InitializeDailyRewardItems();
    void RewardButton();
    void GetDailyReward();
    void InitializeRewardTime();
    void FinalizeRewardTime();
    void ReturnedFocused();
    void Coin_Reward1();
    void Coin_Reward2();
    void ShareRewardActive();
    void Coin_Reward3();
    void WatchVidReward();
    void WatchVidRewardOnPanal1();
    void WatchVidRewardOnPanal2();
    void WatchVidRewardOnPanal3();

    /// Shows the saved coin and diamond balances on the menu's counters.
    void showBalances();

private:
    struct SetUpStep;
    template <std::size_t N>
    void runSteps(const SetUpStep (&steps)[N]);

    // The set-up when the menu scene is created, step by step.
    void resumeTimeAndSound();
    void showFigure();
    void keepFirstVisitButton();
    void startFirstVisit();
    void showBossShortcuts();
    void openFalseMenu();
    void ownFirstCharacter();
    void findDailyRewards();
    void prepareStoreVisit();
    void showOpenedGifts();
    void clearRewardNumber();
    void hideLaterPanels();
    void returnHome();
    void clearRestart();
    void ownFirstGun();
    void hideStoreHands();
    void showFigureWithoutOffer();
    void openStoreShortcut();
    // The set-up on the first frame.
    void restoreDailyReward();
    void showBossesCaught();
    void openFirstRun();
    void clearFailures();
    void showSwitches();
    void offerCrossPromotion();
    void unlockGunsAfterLastBoss();

    void handleBackKey();
    // The daily reward's countdown and marks (main_menu_daily.cpp).
    void countDownDailyReward();
    void showCountdown();
    void showRewardDue();
    void markDays();
    void showSwitch(const Ref<Image>& a, const Ref<Image>& b, bool on) const;
    static void enableMusic(const Ref<GameObject>& holder, bool enabled);
    bool firstVisit() const;
    void showOverlays(std::initializer_list<int> overlays, int shownOne);
    /// The game-start event that every way into the levels sends.
    void sendGameStart() const;
};

}  // namespace rc
