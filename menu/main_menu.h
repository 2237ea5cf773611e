#pragma once
// The main menu controller. It rebuilds the menu from the saved state each time the menu
// scene loads, handles the back key, and holds the handlers of the menu's buttons. Its
// class-wide members (MenuChoices, AudioSwitches) carry choices across scenes for the run.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "level/audio_switches.h"
#include "level/balances.h"
#include "level/menu_choices.h"
#include "menu/main_menu_daily_state.h"
#include "menu/main_menu_levels_state.h"
#include "menu/main_menu_panels_state.h"
#include "menu/main_menu_shop_state.h"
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
                 public MainMenuDaily,
                 public MainMenuGunShop,
                 public MainMenuCustomise,
                 public MainMenuTextures,
                 public MainMenuCharacters {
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
    // The gun shop (main_menu_shop.cpp). Families numbered by gun, such as GunBoxActive1 …
    // GunBoxActive6, are registered by name from one member each (describeShop).
    void GunSelection(bool isRight);
    void SelectGun(int i);
    void BuyGun(int i);
    void OpenShop();
    void OpenShopGem();
    void NotEnoughCashActive();
    void NotEnoughCashDeactive();
    void GotoGunSelection();
    void OpenGuns_fromMainmenu();
    void OpenGuns();
    void GotoLSFromGS();
    void UnlockGunBack();
    void Gun_Texture_flayer_lockbutton_remove();
    void BuyandSelect_Btn_on(int num);
    void BuyandSelect_Btn_off();
    void Select_Btn_offForNextPrev();
    void buybtn_bulletandflayers_off();
    // Customisation (main_menu_customise.cpp).
    void BulletBtnClick(int i);
    void Flarehighlight1(int num);
    void Flarehighlight2(int num);
    void ShootOneBtnClick();
    void FireOneBtnClick();
    void TryGunOneBtnActive();
    void ShootOneClickDeactive();
    void TryBulletFunctions(int bulletnumber);
    void OneBulletShoot(int bulletPosition);
    // Textures (main_menu_textures.cpp).
    void TextureBtnClick(int i);
    void GunsBtnTextureClick(int i);
    void gunsBtnTexturehighlight(int num);
    // Characters (main_menu_characters.cpp).
    void StickManSelection(bool isRight);
    void SelectCharacter(int i);
    void BuyCharacter(int i);
    void OpenCharacter();
    void GotoCharacterSelection();
    void CharacterActive();
    /// Registers the shop's fields and operations with the menu's.
    static void describeShop(ClassBuilder<MainMenu>& c);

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
    // The shop's set-up steps.
    void showCarouselGun();
    void restoreGunPanels();
    void showAllBoughtSpreads();
    void ownFreeCharacter();
    void startGuidedVisit();
    void restoreCharacter();
    void createSpreadKeys();
    void restoreSelectedGun();

    // The shop's steps.
    static bool ownsGun(int i);
    static bool isGunNumber(int gun);
    static bool ownsCharacter(int k);
    static int pendingGuidedGun();
    void showGunBox(int gun);
    void animateGunModels(bool turning);
    void animateBuyButtons(bool enabled);
    void hideCustomiseLocks(int i);
    void openTab(bool guns);
    void playShopMusic();
    void dimGuidedControls(int gun);
    enum class FlareFace { One, TwoLock, Two, ThreeLock, Three };
    const Ref<Image>& oneFlareButton(int gun) const;
    const Ref<Image>& twoFlareLock(int gun) const;
    void paintFlares(int gun, std::initializer_list<std::pair<FlareFace, Color>> faces);
    void showBoughtSpreads(int gun);
    void saveSpread(int option);
    void chooseOneFlare(int gun);
    void chooseTwoFlares(int gun);
    void chooseThreeFlares(int gun);
    void buyTwoFlares(int gun);
    void buyThreeFlares(int gun);
    void highlightThreeFlares(int gun);
    void hideHints(int gun);
    void testShot(int gun);
    void fireGunActive(int gun);
    void fireGunDeactive(int gun);
    void shootBtnClick(int gun);
    void shootClickDeactive(int gun);
    const Ref<Image>& textureFace(int gun, int slot, bool locked) const;
    void showTextureSlots(int gun, bool shown);
    void highlightTexture(int gun, int slot);
    void paintGun(int gun, int material);
    void chooseTexture(int gun, int slot);
    void hideBuyControls(int k);
    void showCharacter(int n);
    balances::Price characterPrice(int i) const;

    // One member of a numbered family of operations: `Op` for number N.
    template <int N, void (MainMenu::*Op)(int)>
    void forNumber() {
        (this->*Op)(N);
    }
    template <int N, void (MainMenu::*Op)(int, int)>
    void forNumberWith(int arg) {
        (this->*Op)(N, arg);
    }
    /// Registers `name` followed by 1 … N (gun 1's member without a digit when `firstBare`).
    template <void (MainMenu::*Op)(int), int... N>
    static void family(ClassBuilder<MainMenu>& c, std::string_view name, bool firstBare,
                       std::integer_sequence<int, N...>);
    template <void (MainMenu::*Op)(int, int), int... N>
    static void familyWith(ClassBuilder<MainMenu>& c, std::string_view name, std::string_view end,
                           std::integer_sequence<int, N...>);

    static void enableMusic(const Ref<GameObject>& holder, bool enabled);
    bool firstVisit() const;
    void showOverlays(std::initializer_list<int> overlays, int shownOne);
    /// The game-start event that every way into the levels sends.
    void sendGameStart() const;
};

}  // namespace rc
