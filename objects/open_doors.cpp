#include "objects/open_doors.h"

#include <algorithm>

#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/prop_parts.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

// Each frame a door keeps this share of its height per second of game time, so it is gone
// within a few frames.
constexpr float shrinkRate = 50;
// Below this height a door's colliders are switched off: the physics refuses shapes thinner
// than a centimetre, and an opening door blocks nothing any more.
constexpr float passable = 0.05f;
// The height at which a door counts as open and is left alone.
constexpr float open = 0.001f;

// The per-scene rules of the doors.
enum class Rule {
    HidesHelp,        ///< hides the interface's help and Hint
    HidesHintParts,   ///< hides children 1 and 2 of the hint's first child
    TurnsHintToNext,  ///< hides child 1 and shows child 3 of the hint's first child
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level14, Rule::HidesHelp},
    {scenes::level18, Rule::HidesHintParts},
    {scenes::level24, Rule::TurnsHintToNext},
};

const bool registered = registerClass<OpenDoors>("OpenDoors", [](ClassBuilder<OpenDoors>& c) {
    RC_FIELDS(c, DoorUp, DoorDown, OpenDoor, thisAnimator);
    c.statics([] { OpenDoors::instance.reset(); });
    c.inspectable();
});

void switchCollidersOff(GameObject& door) {
    for (Collider2D* collider : door.getComponentsInChildren<Collider2D>(true))
        collider->setEnabled(false);
}

}  // namespace

Ref<OpenDoors> OpenDoors::instance;

void OpenDoors::start() {
    instance = this;
}

void OpenDoors::update() {
    if (!OpenDoor) return;
    shrink(DoorDown);
    shrink(DoorUp);
    if (thisAnimator) thisAnimator->setBool("opened", true);
    applySceneRules();
}

void OpenDoors::shrink(const Ref<GameObject>& door) {
    if (!door) return;
    Transform& t = door->transform();
    const float height = t.localScale().y;
    if (height <= open) return;
    const float k = std::clamp(Time::deltaTime() * shrinkRate, 0.0f, 1.0f);
    const float next = std::max(height * (1 - k), open);
    if (next < passable) switchCollidersOff(*door);
    t.setLocalScale({1, next, 1});
}

void OpenDoors::applySceneRules() const {
    LevelScreen* ui = LevelScreen::instance.get();
    if (!ui) return;
    if (scenes::holds(sceneRules, Rule::HidesHelp)) {
        props::setShown(ui->help, false);
        props::setShown(ui->Hint, false);
    }
    GameObject* firstStep = props::childOf(ui->Hint.get(), 0);
    if (scenes::holds(sceneRules, Rule::HidesHintParts)) {
        props::setChildShown(firstStep, 0, false);
        props::setChildShown(firstStep, 1, false);
    }
    if (scenes::holds(sceneRules, Rule::TurnsHintToNext)) {
        props::setChildShown(firstStep, 0, false);
        props::setChildShown(firstStep, 2, true);
    }
}

}  // namespace rc
