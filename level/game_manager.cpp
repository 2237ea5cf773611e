/*
 * Runs a level from setup to time-out and reward. awake puts in fresh copies of the interface and
 * the sound holder and fixes the budgets; start turns those budgets into running counters and
 * places the background and the player's figure. update then drives the clock to the warning and
 * on to the time-out, whose last steps run by name through invoke. SetStars works from the shots
 * and time that are left, and its coins are paid once. Other behaviours reach this shared state
 * through the static instance.
 */
#include "level/game_manager.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "level/balances.h"
#include "level/game_events.h"
#include "level/level_screen.h"
#include "level/menu_choices.h"
#include "level/reward_cool_down.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/rendering.h"

namespace rc {
namespace {

// The per-scene rules of the level controller.
enum class Rule {
    HoldClock,         ///< the clock stands still until the interface's AutoShoot runs
    ShowMoveSlider,    ///< the interface's MoveSlider and its first child are shown
    OwnCharacters,     ///< the scene holds its character set instead of the interface's copy
    CharactersOnSlab,  ///< the scene's character set rides on Level43Slab
};
// Adventures 4 to 7 fall under both OwnCharacters and CharactersOnSlab, so the set that goes on
// the slab is the scene's own and placeCharacter does not replace it with a copy.
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level6, Rule::HoldClock},
    {scenes::level41, Rule::ShowMoveSlider},
    {scenes::level42, Rule::ShowMoveSlider},
    {scenes::level56, Rule::ShowMoveSlider},
    {scenes::adventure1, scenes::adventure10, Rule::OwnCharacters},
    {scenes::adventure4, scenes::adventure7, Rule::CharactersOnSlab},
};

// Extra time and shots. The ranges overlap on purpose: levels 30, 40 and 50 get two
// bonuses. For a fixed bonus min equals max.
struct SceneBonus {
    // Build indexes, both ends included.
    int firstScene, lastScene;
    int timeMin, timeMax;
    int shotMin, shotMax;
};
// Level 30 matches the first two rows, so it gains 35 to 45 seconds and 11 to 19 shots on top of
// its table row.
constexpr SceneBonus sceneBonuses[] = {
    {scenes::level20, scenes::level30, 15, 20, 4, 7},
    {scenes::level30, scenes::level40, 20, 25, 7, 12},
    {scenes::level40, scenes::level50, 10, 15, 7, 10},
    {scenes::level50, scenes::level60, 26, 26, 10, 10},
    {scenes::level64, scenes::level70, 56, 56, 14, 14},
    {scenes::adventure1, scenes::adventure2, 36, 36, 4, 4},
    {scenes::adventure3, scenes::adventure3, 51, 51, 4, 4},
    {scenes::adventure4, scenes::adventure10, 36, 36, 4, 4},
};

// The coin award of the adventure levels; every other scene pays stars × 100.
struct CoinAward {
    int scene;
    int coins;  ///< coinsFromStars marks the two boss finales that pay stars − 3.
    bool paid;  ///< added to the saved coin balance
};
// Negative, so it cannot be mistaken for one of the fixed awards below.
constexpr int coinsFromStars = -1;
constexpr CoinAward adventureAwards[] = {
    {scenes::adventure1, 20, true},
    {scenes::adventure2, 30, true},
    {scenes::adventure3, 40, true},
    {scenes::adventure4, 30, true},
    {scenes::adventure5, coinsFromStars, false},
    {scenes::adventure6, 40, true},
    {scenes::adventure7, 40, true},
    {scenes::adventure8, 30, true},
    {scenes::adventure9, 30, true},
    {scenes::adventure10, coinsFromStars, false},
};

// A missing object and a missing animator both give nullptr, so callers need a single test.
Animator* animatorOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<Animator>() : nullptr;
}

// A level run always starts with fresh copies, whatever the scene itself holds.
template <class T>
void replaceWithCopy(const Ref<GameObject>& prefab, const char* what) {
    // The old objects are collected before the copy is made, so the new one is not among those
    // destroyed.
    for (T* old : findObjectsOfType<T>()) GameObject::destroy(&old->gameObject());
    if (!prefab) {
        log::error(std::string("GameManager: no template for the level's ") + what);
        return;
    }
    GameObject::instantiate(prefab.get());
}

const bool registered = registerClass<GameManager>("GameManager", [](ClassBuilder<GameManager>& c) {
    // Budgets and progress.
    RC_FIELDS(c, totalshot, currentShot, totalTime, currentTime, targetShot, targetTime,
              StarsAchieved, CoinsRecieved, Diamonds_Collected, oncer, StickManCount);
    // Flags.
    RC_FIELDS(c, timer, alarm, stopTimer, ShootLaser, HasPower, isBombLevel, isRescueLevel,
              playerDown, CursorPos);
    // Setting the level up: the budgets table, the templates it replaces, backgrounds.
    RC_FIELDS(c, SetCustomBG, Bgno, levelData, inGameUITemplate, soundControllerTemplate,
              Backgrounds, Level43Slab, TreasurBg2, Base);
    // The player's figure and the character it wears.
    RC_FIELDS(c, Characters_parent_gamobject, Player, PlayerHead, player_pos, PlayerStickMan,
              SmokeSteps);
    // The walking controls of the adventure levels.
    RC_FIELDS(c, LeftRightBtn, LeftRihgtBtnObj, ArrowsBtn);
    // The captive.
    RC_FIELDS(c, Princess, Cage, princeobjdie, princeobjlive, HelpPrincesImg);
    // The boss shields that a gun beats.
    RC_FIELDS(c, BossHit, BossHit2, BossHit3, BossHit4, BossHit5, BossHit6, BossHit7);
    // Hints and the aiming areas.
    RC_FIELDS(c, Hilighter, Haand, hand1, shootareadefault, shootarea1);
    // The enemies' miss and head-shot messages.
    RC_FIELDS(c, EnemyMsg, HeadShotMsg, MsgCollider, headshotCollider);
    // Sounds.
    RC_FIELDS(c, soundcontrol, clockaudio, alarmaudio, WaterySound, OtherSounds);
    // The daily-reward cool-down clock, kept running inside levels.
    RC_FIELDS(c, d_Time);
    // invoke and cancelInvoke name their steps by string, so renaming one of these methods means
    // changing those strings too.
    RC_OPERATIONS(c, SetStars, PlayerAlive, SniperShot, Blood, PlayerDead, animatorstate_to_revive,
                  InitializeTimeFocusOut, ReturnedFocused, InitializeTimeFocusIn);
    // Class-wide state outlives the objects; the reset keeps an old controller or handler from
    // reaching into a fresh run.
    c.statics([] {
        GameManager::instance.reset();
        GameEvents::clear();
    });
    c.inspectable();
});

}  // namespace

Ref<GameManager> GameManager::instance;

void GameManager::awake() {
    // Set first, so code that runs while the copies below are made already finds this controller.
    instance = this;
    // A restart is a new run: what the level's objects counted in the last one goes.
    Registry::resetRunStatics();
    // Has to come before the slider is switched, which goes through LevelScreen::instance.
    replaceWithCopy<LevelScreen>(inGameUITemplate, "interface");
    replaceWithCopy<SoundController>(soundControllerTemplate, "sound holder");
    // placeBackground measures from this position, so the background lands at (0, 0, 10) unless
    // the controller is moved before start.
    transform().setPosition({0, 0, 0});
    readBudgets();
    if (scenes::holds(sceneRules, Rule::ShowMoveSlider)) {
        const auto& slider = LevelScreen::instance->MoveSlider;
        slider->setActive(true);
        if (slider->transform().childCount() > 0)
            slider->transform().getChild(0)->gameObject().setActive(true);
    }
    // Has to follow readBudgets, which assigns the budgets and would overwrite a bonus added
    // earlier.
    addSceneBonus();
}

void GameManager::readBudgets() {
    // A missing table and a missing row end the same way: the fields keep their values, and the
    // scene bonus is still added to them.
    const LevelBullets* row = levelData ? levelData->row(scenes::current()) : nullptr;
    if (!row) {
        log::error("GameManager: the level table has no row for build index " +
                   std::to_string(scenes::current()) + "; the default budgets apply");
        return;
    }
    totalshot = row->BulletesForLevel;
    totalTime = row->TotalTimeForLevel;
    targetShot = row->TargetBulletesForLevel;
    targetTime = row->TargetTimeForLevel;
    StarsAchieved = 0;
}

void GameManager::addSceneBonus() {
    const int scene = scenes::current();
    // The loop does not stop at the first match, so overlapping rows add up.
    for (const SceneBonus& bonus : sceneBonuses) {
        if (scene < bonus.firstScene || scene > bonus.lastScene) continue;
        totalTime += static_cast<float>(Random::range(bonus.timeMin, bonus.timeMax));
        totalshot += Random::range(bonus.shotMin, bonus.shotMax);
    }
}

void GameManager::start() {
    d_Time = reward_cool_down::secondsLeftAt(WallClock::now(), myRewardTime);
    stopTimer = scenes::holds(sceneRules, Rule::HoldClock);
    soundcontrol = findObjectOfType<SoundController>();
    // Taken after awake, so the scene bonus is already included.
    currentShot = totalshot;
    timer = false;
    alarm = false;
    currentTime = static_cast<int>(std::trunc(totalTime));
    // KilledEnemy::countDown lowers this count and completes the level as it drops from above 0; a
    // scene that starts at 0 is not completed by that path.
    StickManCount = static_cast<int>(GameObject::findGameObjectsWithTag("Skeleton").size());
    placeBackground();
    placeCharacter();
}

void GameManager::placeBackground() {
    if (Backgrounds.empty()) {
        log::error("GameManager: the level has no background template");
        return;
    }
    const int last = static_cast<int>(Backgrounds.size()) - 1;
    // Bgno is used as it stands, so it counts from 0 and may be out of range; the next test
    // catches that as well as an empty slot.
    const int chosen = SetCustomBG ? Bgno : Random::range(0, last);
    if (chosen < 0 || chosen > last || !Backgrounds[static_cast<std::size_t>(chosen)]) {
        log::error("GameManager: background " + std::to_string(chosen) + " does not exist");
        return;
    }
    GameObject* background =
        GameObject::instantiate(Backgrounds[static_cast<std::size_t>(chosen)].get(),
                                transform().position() + Vector3(0, 0, 10), Quaternion(1, 0, 0, 0));
    // The parent is set before the scale, so the local scale given below is the final one and
    // re-parenting cannot alter it.
    if (transform().childCount() > 1) background->transform().setParent(transform().getChild(1));
    const Camera* camera = Camera::main();
    // An orthographic size of 6 gives a scale of 2; without a main camera it is 1. A custom
    // background with Bgno 1 adds 1.5 on each axis, making 3.5.
    const float s = camera ? camera->orthographicSize / 3 : 1;
    Vector3 scale{s, s, s};
    if (SetCustomBG) scale = Bgno == 1 ? Vector3(s + 1.5f) : Vector3(s - 3, s - 5, s);
    background->transform().setLocalScale(scale);
}

void GameManager::placeCharacter() {
    // Once on the slab the set has a parent, so the later step that hangs a parentless set on
    // Player leaves it there.
    if (scenes::holds(sceneRules, Rule::CharactersOnSlab) && Characters_parent_gamobject &&
        Level43Slab)
        Characters_parent_gamobject->transform().setParent(&Level43Slab->transform());
    // Whatever the field held is replaced by a copy without a parent, which is then free to be
    // hung on Player.
    if (!scenes::holds(sceneRules, Rule::OwnCharacters))
        Characters_parent_gamobject = GameObject::instantiate(
            LevelScreen::instance->characters_new.get(), Vector3(0), Quaternion(1, 0, 0, 0));
    if (!Characters_parent_gamobject)
        log::error("GameManager: the level has no character set; the figure plays alone");
    const int chosen = MenuChoices::current_character;
    Transform* characters =
        Characters_parent_gamobject ? &Characters_parent_gamobject->transform() : nullptr;
    // A choice outside the set leaves character null, and the level goes on without a look on the
    // figure.
    Transform* character = characters && chosen >= 0 && chosen < characters->childCount()
                               ? characters->getChild(chosen)
                               : nullptr;
    // Only the chosen child is switched on and none is switched off, so the set has to hold the
    // others inactive.
    if (character) character->gameObject().setActive(true);

    // Overwrites the scene's own reference, and leaves it null where no such object is found.
    Princess = GameObject::find("Princess");
    GameObject* cannon = GameObject::findWithTag("FixedCannon");
    if (!cannon || cannon->transform().childCount() < 2) {
        log::error(
            "GameManager: the level needs an object tagged \"FixedCannon\" with a head and "
            "a body");
        return;
    }
    // The order of the cannon's children matters: child 0 is the head and child 1 the body.
    Player = &cannon->transform().getChild(1)->gameObject();
    PlayerHead = &cannon->transform().getChild(0)->gameObject();
    // Gives the starting pose here; PlayerDead later overwrites it with the pose of the fall.
    player_pos = GameObject::findWithTag("Player_pos");
    if (character && player_pos) {
        character->setPosition(player_pos->transform().position());
        character->setRotation(player_pos->transform().rotation());
    }
    // The look is worn on the head: it grows in, falls and stands up with the body.
    if (characters && !characters->parent()) characters->setParent(&Player->transform());
    // The buttons' children follow the order of the characters, so one index picks both.
    if (LeftRightBtn && chosen >= 0 && chosen < LeftRightBtn->transform().childCount())
        LeftRightBtn->transform().getChild(chosen)->gameObject().setActive(true);
}

void GameManager::update() {
    // Once due() is true, d_Time keeps its last value.
    if (!reward_cool_down::due())
        d_Time = reward_cool_down::secondsLeftAt(WallClock::now(), myRewardTime);
    countDown();
    // The tests read currentTime even while the clock is held, so a level that starts with 10
    // seconds or less warns at once. On a running clock the warning comes just below 11 seconds:
    // 10.9 truncates to 10.
    if (currentTime > 10) return;
    if (!timer) warn();
    // alarm lets the time-out run once, as timer does for the warning.
    if (currentTime > 0 || alarm) return;
    timeOut();
}

void GameManager::countDown() {
    // Nothing over the level (a loading panel, an advert) lets its clock run.
    if (totalTime <= 0 || stopTimer || !LevelScreen::levelAcceptsPlay()) return;
    totalTime -= Time::deltaTime();
    // With 0.9 seconds left this is already 0, so the time-out comes up to a second before
    // totalTime runs out. A last step that overshoots to -0.02 also truncates to 0.
    currentTime = static_cast<int>(std::trunc(totalTime));
}

void GameManager::warn() {
    // Set first: a warning that fails half way must not stand between the clock and its
    // time-out by running again every frame.
    timer = true;
    LevelScreen& ui = *LevelScreen::instance;
    if (Animator* clock = animatorOf(ui.Clock)) clock->setTrigger("time");
    ui.StartTextAnimation();
    // The sound gets an object of its own, so it can be ended by destroying that object without
    // touching the interface.
    GameObject* ticking = GameObject::create("Clock Tick");
    auto* source = ticking->addComponent<AudioSource>();
    source->clip = ui.Clocktick;
    source->loop = true;
    source->group = ui.soundmixer;
    source->volume = 0.5f;
    source->pitch = 0.7f;
    source->play();
    // The clip loops and would not end by itself. Ten seconds is what the clock takes from 10.9 to
    // 0.9, from the warning to the time-out.
    GameObject::destroy(ticking, 10);
    clockaudio = source;
}

void GameManager::timeOut() {
    LevelScreen& ui = *LevelScreen::instance;
    if (ui.Clock) ui.Clock->setActive(false);
    if (ui.Alarm) ui.Alarm->setActive(true);
    // The loss is announced at once, while this time-out sets playerDown only 0.3 seconds later,
    // in PlayerDead.
    GameEvents::raiseGameOver();
    // The reference is stored before the object is switched off, so it stays at hand for switching
    // it on again.
    ui.shoot_collider_obj = GameObject::find("Shoot");
    if (ui.shoot_collider_obj) ui.shoot_collider_obj->setActive(false);
    // The delays keep the order of shot, blood and fall. The names must match the list in
    // callOffTimeOut.
    invoke("SniperShot", 0.25f);
    invoke("Blood", 0.275f);
    invoke("PlayerDead", 0.3f);
    alarm = true;
}

void GameManager::SniperShot() {
    if (soundcontrol) SoundController::play(soundcontrol->SniperShot);
}

// Takes the head's pose at the moment it runs, which is why the time-out schedules it before the
// fall.
void GameManager::Blood() {
    GameObject::instantiate(LevelScreen::instance->BloodEffect.get(),
                            PlayerHead->transform().position(), PlayerHead->transform().rotation());
}

void GameManager::PlayerDead() {
    if (!Player) return;
    playerDown = true;
    // The pose is noted before the animator starts, since the death animation may move the body
    // and PlayerAlive needs the pose from before it.
    if (player_pos) {
        player_pos->transform().setPosition(Player->transform().position());
        player_pos->transform().setRotation(Player->transform().rotation());
    }
    if (Animator* body = animatorOf(Player)) {
        // animatorstate_to_revive leaves the animator disabled after a revival, so it has to be
        // enabled before it can play another death.
        body->setEnabled(true);
        body->setTrigger("die");
    }
}

// Cancels only steps that have not run yet and undoes none that have. alarm stays set, so the
// time-out cannot run again until something clears it.
void GameManager::callOffTimeOut() {
    for (const char* step : {"SniperShot", "Blood", "PlayerDead"}) cancelInvoke(step);
}

// Undoes PlayerDead from the pose it stored. Player and player_pos must both have been found by
// placeCharacter. The animator stays on for half a second to play the revival.
void GameManager::PlayerAlive() {
    playerDown = false;
    Player->transform().setPosition(player_pos->transform().position());
    Player->transform().setRotation(player_pos->transform().rotation());
    if (Animator* body = animatorOf(Player)) body->setTrigger("revive");
    invoke("animatorstate_to_revive", 0.5f);
}

void GameManager::animatorstate_to_revive() {
    if (Animator* body = animatorOf(Player)) body->setEnabled(false);
}

// One star is for completing, one for the shots left and one for the time left. With targets of 3
// shots and 20 seconds, 4 shots and 25.7 seconds left give 3 stars; 2 shots and the same time give
// 2. Diamonds equal the stars until awardCoins changes them.
void GameManager::SetStars() {
    int stars = 1;
    int diamonds = 1;
    if (currentShot >= targetShot) {
        stars = 2;
        diamonds = 2;
    }
    if (targetTime <= static_cast<float>(currentTime)) {
        stars += 1;
        diamonds = stars;
    }
    StarsAchieved = stars;
    Diamonds_Collected = diamonds;
    const std::string bestKey = keys::sceneStars(SceneManager::activeSceneName());
    // A replay with fewer stars leaves the saved best alone.
    if (SaveStore::getInt(bestKey) < stars) SaveStore::setInt(bestKey, stars);
    if (!oncer) awardCoins();
    balances::show();
}

void GameManager::awardCoins() {
    // Set before anything is paid, so a later SetStars does not pay again.
    oncer = true;
    const int scene = scenes::current();
    // The ordinary award, 300 coins for three stars; a matching adventure row replaces it.
    CoinsRecieved = StarsAchieved * 100;
    bool paid = true;
    for (const CoinAward& award : adventureAwards) {
        if (award.scene != scene) continue;
        paid = award.paid;
        // A finale gives 0 at three stars and -2 at one, but its row is unpaid, so the number does
        // not reach the balance.
        CoinsRecieved = award.coins == coinsFromStars ? StarsAchieved - 3 : award.coins;
        // Replaces the diamonds from SetStars: 3 for a finale, none for the other adventure
        // levels.
        Diamonds_Collected = award.coins == coinsFromStars ? 3 : 0;
    }
    if (!paid) return;
    // Added in 64 bits, so a large balance cannot overflow int in the sum.
    balances::saveCoins(std::int64_t{balances::coins()} + CoinsRecieved);
    LevelScreen::instance->TotalRecievedCoins = CoinsRecieved;
}

// Losing the focus saves the moment; regaining it restores normal speed and works out the
// cool-down again half a second later.
void GameManager::onApplicationFocus(bool focused) {
    if (!focused) {
        InitializeTimeFocusOut();
        return;
    }
    Time::setTimeScale(1);
    invoke("ReturnedFocused", 0.5f);
}

void GameManager::InitializeTimeFocusOut() {
    startTimeDailyReward = WallClock::now();
    reward_cool_down::saveAt(startTimeDailyReward);
}

void GameManager::ReturnedFocused() {
    InitializeTimeFocusIn();
}

void GameManager::InitializeTimeFocusIn() {
    endTimeDailyReward = WallClock::now();
    // Worked out from the wall clock and not counted by frames, so time spent away from the game
    // is included.
    d_Time = reward_cool_down::secondsLeftAt(endTimeDailyReward, myRewardTime);
}

}  // namespace rc
