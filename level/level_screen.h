#pragma once
// What gameplay sees of the running level's interface: the objects and templates the
// interface holds for gameplay, the state of the run's outcome and the few calls that the
// player's gun, the projectiles and the level controller make into it. The interface of
// the level (InGameUI) is this and the rest; gameplay sits below it and reaches it only
// through here.

#include <string>
#include <vector>

#include "level/audio_switches.h"
#include "platform/engine.h"

namespace rc {

class LevelScreen : public Behaviour, public AudioSwitches {
public:
    // Class-wide: they outlive the object and carry values between level runs.
    /// The running level's interface, as gameplay sees it; the same object as
    /// `InGameUI::instance`.
    static Ref<LevelScreen> instance;
    static int failcount;
    static bool home;

    // The run's outcome.
    bool failed = true;
    bool fail_ad_bool = false;
    bool PanelsEnabled = false;
    /// Game complete is raised more than once in a run, and the coin counter may run again;
    /// the completion flow and the payment of the diamonds happen once a run.
    bool completionBegun = false;
    /// The level is lost: from the game over the interface takes until a second chance
    /// resumes the level. A level has one outcome at a time, so while it is lost game
    /// complete changes nothing, and once its completion has begun game over changes nothing.
    bool lost = false;
    /// The game has the focus; an advert or another app may take it.
    bool hasFocus = true;
    std::string levelVersionCode = "58";
    int TotalRecievedCoins = 0;

    // Objects and templates of the interface that gameplay uses.
    Ref<GameObject> Clock;
    Ref<GameObject> Alarm;
    AssetRef Clocktick;
    /// Mixer group of effect sounds.
    std::string soundmixer = "sound";
    Ref<GameObject> BloodEffect;
    /// Projectile templates, one per gun, indexed like the saved "SelectedGun".
    std::vector<Ref<GameObject>> Lasers;
    Ref<GameObject> characters_new;
    Ref<GameObject> MoveSlider;
    Ref<GameObject> shoot_collider_obj;
    Ref<GameObject> Hint;
    Ref<GameObject> help;
    Ref<GameObject> lvl20RescueText;
    /// The hint bulb, the bulb that stays lit, and the helping hand of the third step, which
    /// the tutorial animations switch.
    Ref<GameObject> HintBulb;
    Ref<GameObject> HintBulbPerma;
    Ref<GameObject> helphandl3;
    /// The level-17 overlay that the captive's switch hides.
    Ref<GameObject> level_17;

    /// Won, or lost and not yet resumed by a second chance.
    bool outcomeDecided() const { return completionBegun || lost; }
    /// Whether the player's play reaches the level: no outcome yet, no panel, pause or
    /// loading over it, and the game focused and running. Shots, aiming and the clock
    /// follow it.
    virtual bool acceptsPlay() const = 0;
    /// The running level's `acceptsPlay`; true where no interface runs (bare test scenes).
    static bool levelAcceptsPlay();
    /// Whether a death of the player or the captive decides the level: while it is
    /// undecided, and at the moment a death has just decided it, when both the projectile
    /// and the figure it hit report that death. Not once the level is won or lost otherwise.
    bool deathCounts() const { return !completionBegun && (!lost || fail_ad_bool); }

    /// Opens the failure panel directly.
    virtual void FailActive() = 0;
    /// Shows the celebration of a won level at once (scene rules of the explosives).
    virtual void CongratesPanelActive() = 0;
    /// The time warning's banner.
    virtual void StartTextAnimation() = 0;
};

}  // namespace rc
