#include "level_ui/in_game_ui.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ads/loading_ad_panel.h"
#include "level/game_events.h"
#include "level/menu_choices.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "level_ui/hud.h"
#include "level_ui/ui_parts.h"
#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "weapon/movable_cannon.h"
#include "weapon/sho_this.h"

namespace rc {

using namespace ui_parts;

namespace {

// The per-scene rules of the interface's start and play.
enum class Rule {
    FirstLevelButtons,    ///< Play hides the shoot button and shows the pause button
    ShotClosesHelp,       ///< a shot closes the help
    ShotClosesHelpLast,   ///< a shot closes the help after a bomb level's last shot is judged
    HintAfterFailure,     ///< a level failed before lights the hint bulb at the start
    AutoShoot,            ///< Play shoots by itself after 3 s
    SliderHidden,         ///< the MoveSlider is hidden at the start
    SliderStaysHidden,    ///< the MoveSlider is hidden again when the display shows
    Rescue,               ///< the target reads "Rescue Princess"
    PowerShotClosesHelp,  ///< a shot with the power closes the help and restores the aiming area
    AdventureTutorial,    ///< HUD parts 1 and 2 hide; Play holds the clock and shows the hand
    ExtraDiamondCounter,  ///< the diamond total shows in TotalDiamondTextExtra
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level1, Rule::FirstLevelButtons},
    {scenes::level1, Rule::ShotClosesHelp},
    {scenes::level4, scenes::andLater, Rule::HintAfterFailure},
    {scenes::level4, Rule::ShotClosesHelpLast},
    {scenes::level6, Rule::AutoShoot},
    {scenes::level17, Rule::ShotClosesHelp},
    {scenes::level19, Rule::SliderHidden},
    {scenes::level19, Rule::SliderStaysHidden},
    {scenes::level20, Rule::Rescue},
    {scenes::level22, Rule::SliderHidden},
    {scenes::level26, Rule::PowerShotClosesHelp},
    {scenes::level38, Rule::SliderHidden},
    {scenes::adventure1, Rule::AdventureTutorial},
    // The finales adventure5 and adventure10 pay diamonds and keep the usual counter.
    {scenes::adventure1, scenes::adventure4, Rule::ExtraDiamondCounter},
    {scenes::adventure6, scenes::adventure9, Rule::ExtraDiamondCounter},
};

constexpr Color timeWarningRed{1, 0, 0, 1};

using Shield = Ref<GameObject> GameManager::*;

// The boss shields of a player who owns the gun that beats them.
struct OwnedGunShield {
    int gun;
    Shield shield;
};
constexpr OwnedGunShield ownedGunShields[] = {
    {2, &GameManager::BossHit},  {3, &GameManager::BossHit2}, {4, &GameManager::BossHit3},
    {4, &GameManager::BossHit4}, {5, &GameManager::BossHit5}, {5, &GameManager::BossHit6},
    {6, &GameManager::BossHit7},
};

// The boss levels: the shield that drops when the guided gun visit was made, the gun bought
// and the level before the boss won, and the art of the boss layout that is shown.
constexpr int none = -1;
struct BossLevel {
    int scene;
    int boss;  ///< the number in "IsStoreBoss…" and "GunTwoHit…"
    int gun;   ///< the number in "PurchasedDone…"
    Shield shield;
    std::array<int, 3> groupShown;
    std::array<int, 2> portraitShown;
};
constexpr BossLevel bossLevels[] = {
    {scenes::level10, 2, 2, &GameManager::BossHit, {14, 19, none}, {0, 6}},
    {scenes::level20, 3, 3, &GameManager::BossHit2, {15, 19, 20}, {1, 7}},
    {scenes::level30, 4, 4, &GameManager::BossHit3, {16, 19, none}, {2, 8}},
    {scenes::level40, 5, 4, &GameManager::BossHit4, {16, 19, none}, {2, 9}},
    {scenes::level50, 6, 5, &GameManager::BossHit5, {17, 19, none}, {3, 10}},
    {scenes::level60, 7, 5, &GameManager::BossHit6, {17, 19, none}, {3, 11}},
    {scenes::level70, 8, 6, &GameManager::BossHit7, {18, 19, none}, {4, 12}},
};

void dropShield(const Ref<GameObject>& shield) {
    if (!shield) return;
    for (Collider2D* collider : shield->getComponents<Collider2D>()) collider->setEnabled(false);
}

std::string shortest(float value) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

}  // namespace

Ref<InGameUI> InGameUI::instance;
bool InGameUI::isRestart = false;
bool InGameUI::isGuideToStore = false;

namespace {

// A player who owns every gun chose the one shown in the shop; that one counts as the gun
// bought, and the shields of the bosses it beats drop.
void dropShieldsOfOwnedGuns() {
    if (!saved(keys::GunsUnlocked)) return;
    const int chosen = MenuChoices::tempGunNumber;
    if (chosen >= 2 && chosen <= 6) {
        SaveStore::setInt(keys::PurchasedDone, 0);
        SaveStore::setInt(keys::purchasedDone(chosen), 1);
        for (int gun = 2; gun <= 6; ++gun)
            if (gun != chosen) SaveStore::setInt(keys::purchasedDone(gun), 0);
    }
    GameManager& gm = controller();
    for (const OwnedGunShield& owned : ownedGunShields)
        if (saved(keys::purchasedDone(owned.gun))) dropShield(gm.*owned.shield);
}

void dropShieldOfBossLevel(const BossLevel& level) {
    if (saved(keys::isStoreBoss(level.boss)) && saved(keys::purchasedDone(level.gun)) &&
        saved(keys::gunTwoHit(level.boss)))
        dropShield(controller().*level.shield);
}

void layOutBoss(const GameObject& ui, const BossLevel* level) {
    const Transform* holder = ui.transform().getChild(21);
    const Transform* group = holder ? holder->getChild(0) : nullptr;
    if (!group) return;
    const GameObject& boss = group->gameObject();
    const bool isBoss = level != nullptr;
    for (int i : {5, 6}) showChild(boss, i, !isBoss);
    for (int i : {7, 8, 9}) showChild(boss, i, isBoss);
    if (!isBoss) return;
    for (int i : level->groupShown)
        if (i != none) showChild(boss, i, true);
    const Transform* portraits = group->getChild(9);
    if (!portraits) return;
    for (int i : level->portraitShown) showChild(portraits->gameObject(), i, true);
}

HUD* hudOf(const GameObject& ui) {
    if (HUD* hud = ui.getComponentInChildren<HUD>(true)) return hud;
    return HUD::instance ? HUD::instance.get() : findObjectOfType<HUD>();
}

void findHintObjects(InGameUI& ui) {
    ui.HintBulb = GameObject::find("IdeaBulb");
    if (ui.HintBulb && ui.HintBulb->transform().childCount() > 0)
        if (auto* bulb =
                ui.HintBulb->transform().getChild(0)->gameObject().getComponent<Drawable>())
            bulb->sortingLayerName = "Grass";
    ui.Hint = GameObject::find("Hint");
}

bool videoLoading() {
    return LoadingAdPanel::instance && LoadingAdPanel::instance->gameObject().activeSelf();
}

// Something over the whole game takes the player's input: the advert (or another app) has
// the focus, or a loading panel is up.
bool covered(const InGameUI& ui) {
    return !ui.hasFocus || ui.beingLeft() || videoLoading();
}

// Back goes to the topmost panel: the privacy text and the settings go back to the pause,
// either pause panel resumes, and a level in play pauses. Under a loading panel or an
// advert it is not the level's.
void answerBackKey(InGameUI& ui) {
    if (covered(ui)) return;
    if (!ui.Privacy_Panel.empty() && shownIfSet(ui.Privacy_Panel[0])) return ui.CrossPrivacy();
    if (shownIfSet(ui.SettingsPanel) || shownIfSet(ui.SettingsPanel2))
        return ui.BackFromSettingBtn();
    if (ui.PauseUi->activeSelf() || ui.PauseUi2->activeSelf()) return ui.ResumeButton();
    if (ui.HudUI->activeSelf() && ui.PauseBtn->activeSelf() && ui.acceptsPlay()) ui.PauseButton();
}

}  // namespace

void InGameUI::awake() {
    PanelsEnabled = false;
    for (const auto* panel :
         {&PauseUi, &PauseUi2, &GameOverUi, &GameOverUi2, &GameCompleteUI, &GameCompleteUI2})
        (*panel)->setActive(false);
    instance = this;
    LevelScreen::instance = this;
    sendLevelEvent("level_start", levelVersionCode);
    dropShieldsOfOwnedGuns();
    Play();
    findHintObjects(*this);
    const int s = scenes::current();
    if (failcount > 0 && scenes::holds(sceneRules, Rule::HintAfterFailure, s) && HintBulb) {
        showChild(*HintBulb, 0, true);
        invoke("PlayHintSound", 1);
    }
    if (scenes::holds(sceneRules, Rule::AdventureTutorial, s))
        if (HUD* hud = hudOf(gameObject()))
            for (int i : {1, 2}) showChild(hud->gameObject(), i, false);
    GameManager& gm = controller();
    showIfSet(gm.LeftRightBtn, true);
    showIfSet(gm.Hilighter, false);
    showIfSet(gm.Haand, false);
    Time::setTimeScale(1);
    silenceLevelSounds(gm);
    invoke("PrincesSoundDeactive", 0);
    if (scenes::holds(sceneRules, Rule::ExtraDiamondCounter, s)) {
        showIfSet(TotalDiamondText, false);
        showIfSet(TotalDiamondTextExtra, true);
    }
    // A level loaded behind an advert (a skip it paid for) waits for the focus like any.
    if (!Application::isFocused()) onApplicationFocus(false);
}

void InGameUI::onEnable() {
    GameEvents::OnGameComplete.unsubscribeAll(this);
    GameEvents::OnGameOver.unsubscribeAll(this);
    GameEvents::OnGameComplete.subscribe(
        [this](Object* sender, const EventArgs& args) { OnGameComplete(sender, args); }, this);
    GameEvents::OnGameOver.subscribe(
        [this](Object* sender, const EventArgs& args) { OnGameOver(sender, args); }, this);
}

void InGameUI::onDisable() {
    GameEvents::OnGameComplete.unsubscribeAll(this);
    GameEvents::OnGameOver.unsubscribeAll(this);
}

void InGameUI::onDestroy() {
    onDisable();
}

void InGameUI::start() {
    // The first level's tutorial overlay belongs to that level's scene, not to this template;
    // when the template names none, the scene's object "help" is the overlay. It is looked up
    // here, once every object of the scene is awake.
    if (!help) help = GameObject::find("help");
    const int s = scenes::current();
    const BossLevel* boss = scenes::rowOf(bossLevels, s);
    if (boss) dropShieldOfBossLevel(*boss);
    layOutBoss(gameObject(), boss);
    fail_ad_bool = false;
    GameManager& gm = controller();
    LevelStarterTxt->text = "LEVEL " + std::to_string(levelNumber(s));
    TargetShotText->text = std::to_string(gm.targetShot) + " +";
    TargetTimeText->text = shortest(gm.targetTime) + " +";
    soundcontrol = findObjectOfType<SoundController>();
    gameManager = findObjectOfType<GameManager>();
    LevelNo->text = std::to_string(s);
    if (findObjectOfType<MovableCannon>())
        if (Transform* display = transform().getChild(0)) showChild(display->gameObject(), 3, true);
    if (scenes::holds(sceneRules, Rule::Rescue, s)) TargetCompleteText->text = "Rescue Princess";
    if (scenes::holds(sceneRules, Rule::SliderHidden, s)) MoveSlider->setActive(false);
    setSwitchImages(soundButton, soundButton2, soundOnOff, isSound);
    setSwitchImages(musicButton, musicButton2, soundOnOff, isMusic);
    applyToMixer();
}

void InGameUI::update() {
    const GameManager& gm = controller();
    LaserCountText->text = std::to_string(gm.currentShot);
    RemTimeText->text = std::to_string(gm.currentTime);
    Levels_Time->text = std::to_string(gm.currentTime);
    if (Input::backKeyUp()) answerBackKey(*this);
}

void InGameUI::onApplicationFocus(bool focused) {
    // The focus may be reported again without a change (at start-up); a second loss would
    // otherwise save the frozen time scale as the one to return to.
    if (focused == hasFocus) return;
    hasFocus = focused;
    if (focused) {
        Time::setTimeScale(prevTimeScale);
        return;
    }
    prevTimeScale = Time::timeScale();
    Time::setTimeScale(0);
}

bool InGameUI::acceptsPlay() const {
    return !outcomeDecided() && !PanelsEnabled && Time::timeScale() > 0 && !covered(*this);
}

bool InGameUI::beingLeft() const {
    return shownIfSet(LoadingPanel);
}

void InGameUI::endPlay() {
    controller().ShootLaser = false;
    // The captive's cry would otherwise come back over the panels.
    cancelInvoke("PrincesSoundActive");
    cancelInvoke("PrincesSoundDeactive");
    if (!isInvoking("PauseActive") && !isInvoking("TimeActive")) return;
    // A pause pressed just before the end would freeze the celebration or the failure and
    // bring the pause button back over the panel on resume.
    cancelInvoke("PauseActive");
    cancelInvoke("TimeActive");
    AudioListener::setPause(false);
}

void InGameUI::Play() {
    Time::setTimeScale(1);
    const int s = scenes::current();
    GameManager& gm = controller();
    gm.stopTimer = scenes::holds(sceneRules, Rule::AdventureTutorial, s);
    GameObject::instantiate(ButtonHider.get());
    if (scenes::holds(sceneRules, Rule::FirstLevelButtons, s)) {
        ShootBtn->setActive(false);
        PauseBtn->setActive(true);
    }
    if (scenes::holds(sceneRules, Rule::AdventureTutorial, s)) {
        showIfSet(gm.Hilighter, true);
        showIfSet(gm.Haand, true);
    }
    invoke("Show", 0.5f);
    invoke("PlaySoundGP", 0.25f);
    if (scenes::holds(sceneRules, Rule::AutoShoot, s)) invoke("AutoShoot", 3);
    showIfSet(gm.LeftRightBtn, true);
    enableSounds(gm.WaterySound, true);
    enableSounds(gm.OtherSounds, true);
    pulseCaptiveCry(*this);
}

void InGameUI::Show() {
    HudUI->setActive(true);
    if (help) {
        help->setActive(true);
    } else if (!GameObject::findWithTag("FixedCannon")) {
        MoveSlider->setActive(true);
    }
    if (scenes::holds(sceneRules, Rule::SliderStaysHidden)) MoveSlider->setActive(false);
    if (!ShoThis::instance || !ShoThis::instance->isHelpLevel) return;
    if (AudioSource* music = levelMusic(soundcontrol)) music->pause();
    invoke("PlayMusic", 1);
}

void InGameUI::PlaySoundGP() {
    if (AudioSource* music = levelMusic(soundcontrol)) music->play();
}

void InGameUI::PlayMusic() {
    if (AudioSource* music = levelMusic(soundcontrol)) music->play();
}

void InGameUI::PrincesSoundActive() {
    enableSounds(controller().princeobjdie, true);
}

void InGameUI::PrincesSoundDeactive() {
    enableSounds(controller().princeobjdie, false);
}

void InGameUI::Shoot() {
    if (!acceptsPlay()) return;
    GameManager& gm = controller();
    gm.ShootLaser = true;
    const int s = scenes::current();
    if (scenes::holds(sceneRules, Rule::ShotClosesHelp, s)) closehelp();
    if (gm.isBombLevel && gm.currentShot <= 0) GameEvents::raiseGameOver();
    if (scenes::holds(sceneRules, Rule::ShotClosesHelpLast, s)) closehelp();
    if (scenes::holds(sceneRules, Rule::PowerShotClosesHelp, s) && gm.HasPower) {
        closehelp();
        showIfSet(gm.shootareadefault, true);
        showIfSet(gm.shootarea1, false);
    }
    if (gm.currentShot == 0)
        if (AudioSource* music = levelMusic(soundcontrol)) music->setEnabled(false);
    if (gm.currentShot <= 0 && soundcontrol) SoundController::play(soundcontrol->NoAmmoSound);
}

void InGameUI::AutoShoot() {
    // Three seconds are enough to lose the level by a death; its clock stays stopped then.
    if (outcomeDecided()) return;
    controller().stopTimer = false;
    HUD::instance->canSetCursorPosition = true;
}

void InGameUI::EnableHint() {
    if (Hint) showChild(*Hint, 0, true);
    HintBulbPerma->setActive(false);
}

void InGameUI::HintOff() {
    showIfSet(Hint, false);
}

void InGameUI::invoke_Cancel() {
    cancelInvoke("HintOff");
}

void InGameUI::closehelp() {
    if (help) GameObject::destroy(help.get());
    // Destruction takes effect at the end of the frame; from now on the overlay is gone.
    help.reset();
}

void InGameUI::ShowGuidePanel() {
    StoreGuide->setActive(true);
}

void InGameUI::PlayHintSound() {
    if (soundcontrol) SoundController::play(soundcontrol->HintBulbSound);
}

void InGameUI::StartTextAnimation() {
    RemTimeText->color = timeWarningRed;
    if (auto* pulse = RemTimeText->gameObject().getComponent<Animator>()) pulse->setTrigger("time");
}

}  // namespace rc
