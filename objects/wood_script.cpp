/*
 * A collision with an object whose name contains "Laser" shows the plank's next damage sprite and
 * then applies the rules of the current scene. The stage belongs to each plank, while the hit
 * counter is shared by all planks, so the slab follows their hits taken together.
 */
#include "objects/wood_script.h"

#include <string>

#include "level/scene_rules.h"
#include "objects/stick_man_obstacle.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace rc {
namespace {

// The per-scene rules of the plank.
enum class Rule {
    FreesRotor,  ///< a hit lets the second child of the plank's parent turn on its own
    DrivesSlab,  ///< hits play the clips of "Slab" in turn: first, second, reset
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level63, Rule::FreesRotor},
    {scenes::level64, Rule::DrivesSlab},
};

const bool registered = registerClass<WoodScript>("WoodScript", [](ClassBuilder<WoodScript>& c) {
    RC_FIELDS(c, BrokenSprite, condition);
    RC_OPERATIONS(c, SetBoolFalse);
    RC_CLASS_FIELDS(c, counter);
    c.runStatics([] { WoodScript::counter = 0; });
    c.inspectable();
});

}  // namespace

int WoodScript::counter = 0;

void WoodScript::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.collider) return;
    if (collision.collider->gameObject().name().find("Laser") == std::string::npos) return;
    // With three sprites, hits at stages 0, 1 and 2 pass and a fourth stops here. The scene rules
    // come after this check, so a plank at its last stage, or one without sprites, drives neither
    // slab nor rotor.
    if (condition < 0 || condition >= static_cast<int>(BrokenSprite.size())) return;
    if (auto* look = gameObject().getComponentInChildren<SpriteRenderer>())
        look->sprite = BrokenSprite[static_cast<std::size_t>(condition)];
    condition += 1;
    if (scenes::holds(sceneRules, Rule::DrivesSlab)) advanceSlab();
    if (scenes::holds(sceneRules, Rule::FreesRotor)) freeRotor();
}

// The counter moves on even when no slab is found. Hit 0 sets the first clip's flag, hit 1 swaps
// it for the second's, and hit 2 only puts the counter back to 0, leaving the animator's flags
// alone, so the next hit starts the cycle again.
void WoodScript::advanceSlab() {
    const int hit = counter++;
    GameObject* slab = GameObject::find("Slab");
    Animator* animator = slab ? slab->getComponent<Animator>() : nullptr;
    if (hit > 1) {
        counter = 0;
        return;
    }
    if (!animator) return;
    if (hit == 0) {
        animator->setBool("firstClip", true);
        return;
    }
    animator->setBool("firstClip", false);
    animator->setBool("2ndClip", true);
}

void WoodScript::freeRotor() {
    Transform* parent = transform().parent();
    Transform* rotor = parent ? parent->getChild(1) : nullptr;
    if (!rotor) return;
    if (Behaviour* spin = rotor->gameObject().getComponent("Rotate")) spin->setEnabled(true);
    // Detached from the parent, the rotor no longer takes on its movement and turns by its own
    // script alone.
    rotor->setParent(nullptr);
}

// The flag that limits the warning belongs to each plank, so every plank can log it once.
void WoodScript::SetBoolFalse() {
    if (!StickManObstacle::ins) {
        if (!noObstacleTold_)
            log::warning("WoodScript.SetBoolFalse: no obstacle has started; nothing to clear");
        noObstacleTold_ = true;
        return;
    }
    StickManObstacle::ins->throw_Left = false;
}

}  // namespace rc
