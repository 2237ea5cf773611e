/*
 * Turns the slider and a single touch into input for the level. Every update passes the slider's
 * value to InputController, then lets aim() place the cursor on the GameManager if the touch lies
 * in the aiming area and the interface accepts play. A small table of scene rules adds the first
 * level's tutorial, a delayed start of aiming and a timed hand.
 */
#include "level_ui/hud.h"

#include <string>
#include <vector>

#include "level/aiming_area.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "weapon/input_controller.h"

namespace rc {
namespace {

// The per-scene rules of the aiming display.
enum class Rule {
    FirstLevelTutorial,  ///< aiming moves the first level's tutorial on
    AimAfterAutoShoot,   ///< a touch sets no aim until the interface's AutoShoot
    ShowHand,            ///< hand54 shows 2 s after the start, for 4 s
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level1, Rule::FirstLevelTutorial},
    {scenes::level6, Rule::AimAfterAutoShoot},
    {scenes::level54, Rule::ShowHand},
};

const bool registered = registerClass<HUD>("HUD", [](ClassBuilder<HUD>& c) {
    RC_FIELDS(c, MoveSlider, gameManager, hand54, canSetCursorPosition);
    c.statics([] { HUD::instance.reset(); });
    c.inspectable();
});

void showChild(const GameObject& parent, int index, bool shown) {
    // An index without a child is skipped.
    if (Transform* child = parent.transform().getChild(index)) child->gameObject().setActive(shown);
}

// The first level shows its second shoot button and moves its tutorial on once the player
// has aimed.
void advanceFirstLevelTutorial(const GameObject& hud) {
    showChild(hud, 2, true);
    // Dereferenced unchecked, because aim() has already made sure that the instance exists.
    const InGameUI& ui = *InGameUI::instance;
    if (ui.shoothelphand)
        if (auto* hand = ui.shoothelphand->getComponent<Animator>()) hand->setTrigger("move");
    if (!ui.help) return;
    Transform* steps = ui.help->transform().getChild(10);
    if (!steps) return;
    showChild(steps->gameObject(), 0, false);
    showChild(steps->gameObject(), 1, true);
}

}  // namespace

Ref<HUD> HUD::instance;

void HUD::awake() {
    // Aiming stays off from here until canSetCursorPosition is set from outside this class.
    if (scenes::holds(sceneRules, Rule::AimAfterAutoShoot)) canSetCursorPosition = false;
}

void HUD::onEnable() {
    gameManager = findObjectOfType<GameManager>();
    // Falls back to the shared instance when the search finds none.
    if (!gameManager) gameManager = GameManager::instance;
    startRoutine(ShowHint());
}

void HUD::start() {
    instance = this;
}

void HUD::update() {
    // Comes before the touch test, so the slider counts even while nobody aims or two fingers are
    // down.
    InputController::Vertical = MoveSlider->value;
    if (!Input::getMouseButton(0) || Input::touchCount() > 1) return;
    aim();
}

void HUD::aim() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 world = camera->screenToWorldPoint(Vector3(Input::mousePosition(), 0));
    if (!aiming::onAimingArea({world.x, world.y})) return;
    if (!InGameUI::instance || !InGameUI::instance->acceptsPlay()) return;
    // Only the cursor depends on the flag; the tutorial step below runs either way.
    if (canSetCursorPosition) gameManager->CursorPos = world + Vector3(0, 0, 10);
    if (scenes::holds(sceneRules, Rule::FirstLevelTutorial))
        advanceFirstLevelTutorial(gameObject());
}

Routine HUD::ShowHint() {
    co_await WaitForSeconds{2};
    // Checked before hand54 is touched, so scenes without this rule can leave that field unset.
    if (!scenes::holds(sceneRules, Rule::ShowHand)) co_return;
    hand54->setActive(true);
    // The hide runs as its own routine: the hand appears at 2 seconds and goes at about 6.
    startRoutine(DisableHint());
}

Routine HUD::DisableHint() {
    co_await WaitForSeconds{4};
    hand54->setActive(false);
}

}  // namespace rc
