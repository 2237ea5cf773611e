#pragma once
// The interface of the running level: the display, pause and settings, restart and the
// ways back to the menu, the completion and failure panels and the hints. Its state is
// grouped by flow, one base per flow; what gameplay reaches of it is its LevelScreen.

#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/level_screen.h"
#include "level/sound_controller.h"
#include "level_ui/in_game_ui_completion_state.h"
#include "level_ui/in_game_ui_display_state.h"
#include "level_ui/in_game_ui_failure_state.h"
#include "level_ui/in_game_ui_hints_state.h"
#include "level_ui/in_game_ui_pause_state.h"
#include "platform/engine.h"

namespace rc {

class InGameUI : public LevelScreen,
                 public InGameUIDisplay,
                 public InGameUIPause,
                 public InGameUICompletion,
                 public InGameUIFailure,
                 public InGameUISecondChances,
                 public InGameUIHints {
public:
    /// The running level's interface; `LevelScreen::instance` is the same object.
    static Ref<InGameUI> instance;
    // Class-wide flags that the menu clears on its way in; nothing in a level sets them yet.
    static bool isRestart;
    static bool isGuideToStore;

    // The run.
    Ref<GameManager> gameManager;
    Ref<SoundController> soundcontrol;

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
    void CongratesPanelActive() override;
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
