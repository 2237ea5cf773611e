#pragma once
// The interface of the running level: the display, pause and settings, restart and the
// ways back to the menu, the completion and failure panels and the hints. It also holds
// shared objects and templates that gameplay reaches through it.

#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/level_screen.h"
#include "level/sound_controller.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace rc {

class InGameUI : public LevelScreen {
public:
    /// The running level's interface; `LevelScreen::instance` is the same object.
    static Ref<InGameUI> instance;

    // Run state.
    bool completed_bool = false;
    float prevTimeScale = 1;
    float health = 0;
    int IsLevelCurrent = 0;
    Ref<GameManager> gameManager;
    Ref<SoundController> soundcontrol;
    Ref<GameObject> HintBulb;
    Ref<Camera> StarCamera;
    Ref<GameObject> TempCamObject;
    bool diamondsPaid = false;

    // Heads-up display.
    Ref<GameObject> HudUI;
    Ref<GameObject> ShootBtn;
    Ref<GameObject> PauseBtn;
    Ref<GameObject> TimeBar;
    Ref<GameObject> ButtonHider;
    Ref<GameObject> HintBulbPerma;
    Ref<Text> LevelNo;
    Ref<Text> LevelStarterTxt;
    Ref<Text> TargetShotText;
    Ref<Text> TargetTimeText;
    Ref<Text> TargetCompleteText;
    Ref<Text> LaserCountText;
    Ref<Text> RemTimeText;
    Ref<Text> Levels_Time;
    Ref<GameObject> TotalDiamondText;
    Ref<GameObject> TotalDiamondTextExtra;

    // Pause and settings.
    Ref<GameObject> PauseUi;
    Ref<GameObject> PauseUi2;
    Ref<GameObject> SettingsPanel;
    Ref<GameObject> SettingsPanel2;
    Ref<Text> PauseText;
    Ref<Image> soundButton;
    Ref<Image> soundButton2;
    Ref<Image> musicButton;
    Ref<Image> musicButton2;
    /// Entry 0 while a switch is on, entry 1 while it is off.
    std::vector<AssetRef> soundOnOff;
    std::vector<Ref<GameObject>> HomeBtnMain;
    std::vector<Ref<GameObject>> HomeFirstTimeBtn;
    Ref<GameObject> LoadingPanel;
    std::vector<Ref<GameObject>> Privacy_Panel;

    // Completion.
    Ref<GameObject> GameCompleteUI;
    Ref<GameObject> GameCompleteUI2;
    Ref<GameObject> Congrates;
    Ref<AudioSource> CongratesSound;
    std::vector<Ref<GameObject>> StarsCongrates;
    Ref<Image> healthBar;
    std::vector<Ref<GameObject>> ShineBar;
    std::vector<Ref<GameObject>> BossesBox;
    std::vector<Ref<GameObject>> Gidnap;
    Ref<GameObject> VideoDealPanel;
    Ref<GameObject> TenPerc;
    /// The completion panel's offer to double the coin balance for a video, once a run.
    Ref<GameObject> DoubleCoinsBtn;
    std::vector<Ref<Text>> CoinsRecievedText;
    std::vector<Ref<Text>> Diamonds_Received;
    Ref<AudioSource> CoinSound;
    Ref<GameObject> next_Normal;
    Ref<GameObject> next_Animated;
    Ref<GameObject> NextBtn2;
    Ref<GameObject> Next_Main;
    Ref<GameObject> rateus_panel;
    Ref<GameObject> StarCameraObject;
    Ref<Text> LevelCurrentNo;
    Ref<GameObject> goto_gun_store_panel;
    Ref<Text> goto_gun_store_panel_text;
    std::vector<Ref<Text>> store_panel_dialogs;

    // Failure.
    Ref<GameObject> GameOverUi;
    Ref<GameObject> GameOverUi2;
    Ref<GameObject> ReloadRewardPanel;
    Ref<GameObject> TimerRewardPanel;
    Ref<Text> LevelFailHintText;
    Ref<GameObject> NoRewardedTxtDiamond;

    // Hints and tutorials.
    Ref<GameObject> shoothelphand;
    Ref<GameObject> helphandl3;
    Ref<GameObject> StoreGuide;
    Ref<GameObject> level_17;

    bool acceptsPlay() const override;
    /// The player is leaving the level: its loading panel is up.
    bool beingLeft() const;
    /// The level's outcome has just been decided: a pause on its way is called off and a
    /// shot requested is dropped.
    void endPlay();

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;

    // Display, music and captive cry.
    void Play();
    void Show();
    void PlaySoundGP();
    void PlayMusic();
    void PrincesSoundActive();
    void PrincesSoundDeactive();
    // Shooting.
    void Shoot();
    void AutoShoot();
    // Pause, resume and settings.
    void PauseButton();
    void PauseActive();
    void TimeActive();
    void ResumeButton();
    void SettingBtnClick();
    void BackFromSettingBtn();
    void soundGP();
    void musicGP();
    // Restart and home.
    void Restart();
    void HomeButton();
    void LoadPanelActive();
    void HomeSceneLoad();
    void HomePauseFailActiver();
    void Home_MainMenuActiver();
    // Gun-shop shortcuts and links.
    void StoreBtnClickSimple();
    void StoreBtnClick1();
    void StoreBtnClick2();
    void StoreBtnClick3();
    void StoreBtnClick3A();
    void StoreBtnClick4();
    void StoreBtnClick4A();
    void StoreBtnClick5();
    void OpenPrivacy();
    void CrossPrivacy();
    void Privacy_link();
    void RateUs();
    void FBUs();
    void YoutubeUs();
    void TwitterUs();
    // Hints.
    void EnableHint();
    void HintOff();
    void invoke_Cancel();
    void closehelp();
    void ShowGuidePanel();
    void PlayHintSound();
    void StartTextAnimation() override;
    // Completion: the celebration, the panel, the coins, the stars and the ways on.
    void OnGameComplete(Object* sender, const EventArgs& args);
    void CongratesPanelActive();
    void StarsCongActive1();
    void StarsCongActive2();
    void StarsCongActive3();
    void StarsCongActive4();
    void StarsCongActive5();
    void ShowStarsActives();
    void CongratesPanelDeactive();
    void complete();
    void BarActive1();
    void BarActive2();
    void BarActive3();
    void BarActive4();
    void BarActive5();
    void BarActive6();
    void BarActive7();
    void BarActive8();
    void BarActive9();
    void BarActive10();
    void BarActive11();
    void BarActive12();
    void BarActive13();
    void CompleteActivePanl();
    void StartCounter();
    void ShowStars();
    Routine AddingCoins(int RewardedCoins);
    void NextBtn();
    /// Goes on to the scene with the next build index.
    void NextLevel();
    void NextLevelNewBtn();
    void Next_MainMenu();
    void DoubleCoins();
    void TenPercentCoins();
    void ShowRateUsPanel();
    void ShowRateUsHide();
    void rate(std::string name);
    void hide_stars();
    void show_store_panel_dialogs_fun();
    void exit_store_panel();
    void Lines_For_Levels_Above_60();

    // Failure and second chances.
    void OnGameOver(Object* sender, const EventArgs& args);
    void over();
    void full_failed();
    void FailActive() override;
    void GameOverActive();
    void CrossBtn();
    void FailActiveCrossBtn();
    void ReloadReawrdActive();
    void ReloadReawrDeactive();
    void TimerReawrdActive();
    void reload_gun_reward();
    void timer_increase_reward();
    void Fail_Reward();
    void Reward_On_Diamonds_When_Bullets_Ended();
    void Reward_On_Diamonds_When_Time_Ended();
    void rewardoff();
    void timer_reward_off();
    void cancel_invoke_ads();
};

}  // namespace rc
