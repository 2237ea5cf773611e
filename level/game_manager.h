#pragma once
// The controller of the running level: budgets of shots and time, the enemy count,
// the countdown with its warning and time-out, stars and coins, and the objects of
// the level scene that other behaviours switch.

#include <vector>

#include "level/level_data.h"
#include "level/sound_controller.h"
#include "platform/audio_fwd.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace rc {

class GameManager : public Behaviour {
public:
    static Ref<GameManager> instance;

    // Budgets and progress.
    int totalshot = 5;
    int currentShot = 0;
    float totalTime = 60;
    /// totalTime truncated toward zero: what the player sees and every rule tests.
    int currentTime = 0;
    int targetShot = 0;
    float targetTime = 0;
    int StarsAchieved = 0;
    int CoinsRecieved = 0;
    int Diamonds_Collected = 0;
    bool oncer = false;
    int StickManCount = 0;

    // Flags.
    bool timer = false;
    bool alarm = false;
    bool stopTimer = false;
    bool ShootLaser = false;
    bool HasPower = false;
    bool isBombLevel = false;
    bool isRescueLevel = false;
    /// The player's figure lies dead (killed, or at the time-out) until it stands up again.
    bool playerDown = false;
    /// The aim point in world space.
    Vector3 CursorPos{0};

    // Setting the level up: the budgets table, the templates it replaces, backgrounds.
    bool SetCustomBG = false;
    int Bgno = 0;
    Ref<LevelData> levelData;
    /// Templates of the in-level interface and of the sound holder.
    Ref<GameObject> inGameUITemplate;
    Ref<GameObject> soundControllerTemplate;
    std::vector<Ref<GameObject>> Backgrounds;
    Ref<GameObject> Level43Slab;
    Ref<GameObject> TreasurBg2;
    Ref<GameObject> Base;

    // The player's figure and the character it wears.
    Ref<GameObject> Characters_parent_gamobject;
    Ref<GameObject> Player;
    Ref<GameObject> PlayerHead;
    Ref<GameObject> player_pos;
    Ref<GameObject> PlayerStickMan;
    Ref<GameObject> SmokeSteps;

    // The walking controls of the adventure levels.
    Ref<GameObject> LeftRightBtn;
    std::vector<Ref<GameObject>> LeftRihgtBtnObj;
    Ref<GameObject> ArrowsBtn;

    // The captive.
    Ref<GameObject> Princess;
    Ref<GameObject> Cage;
    Ref<GameObject> princeobjdie;
    Ref<GameObject> princeobjlive;
    Ref<GameObject> HelpPrincesImg;

    // The boss shields that a gun beats.
    Ref<GameObject> BossHit;
    Ref<GameObject> BossHit2;
    Ref<GameObject> BossHit3;
    Ref<GameObject> BossHit4;
    Ref<GameObject> BossHit5;
    Ref<GameObject> BossHit6;
    Ref<GameObject> BossHit7;

    // Hints and the aiming areas.
    Ref<GameObject> Hilighter;
    Ref<GameObject> Haand;
    Ref<GameObject> hand1;
    Ref<GameObject> shootareadefault;
    Ref<GameObject> shootarea1;

    // The enemies' miss and head-shot messages.
    /// Enemy slots 1 to 7 at entries 0 to 6: miss messages, head-shot messages, near-miss
    /// zones and head zones.
    std::vector<Ref<GameObject>> EnemyMsg;
    std::vector<Ref<GameObject>> HeadShotMsg;
    std::vector<Ref<GameObject>> MsgCollider;
    std::vector<Ref<GameObject>> headshotCollider;

    // Sounds.
    Ref<SoundController> soundcontrol;
    Ref<AudioSource> clockaudio;
    Ref<AudioSource> alarmaudio;
    Ref<GameObject> WaterySound;
    Ref<GameObject> OtherSounds;

    // The daily-reward cool-down clock, kept running inside levels.
    float d_Time = 0;
    DateTime startTimeDailyReward;
    DateTime endTimeDailyReward;
    /// 24 hours, in seconds.
    double myRewardTime = 86400;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;

    void SetStars();
    /// Stands the player's figure up again where it fell.
    void PlayerAlive();
    void SniperShot();
    void Blood();
    /// The player's figure falls where it stands, noting the pose it falls from.
    void PlayerDead();
    /// Calls off the time-out's steps still on their way (the shot, the blood, the fall),
    /// for a second chance bought within their fraction of a second.
    void callOffTimeOut();
    void animatorstate_to_revive();
    void InitializeTimeFocusOut();
    void ReturnedFocused();
    void InitializeTimeFocusIn();

private:
    void readBudgets();
    void addSceneBonus();
    void placeBackground();
    void placeCharacter();
    void countDown();
    void warn();
    void timeOut();
    void awardCoins();
};

}  // namespace rc
