#include "objects/play_animation.h"

#include "level/scene_rules.h"
#include "objects/explosive.h"
#include "objects/prop_parts.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

// The per-scene rules of the animated props.
enum class Rule {
    BombSetsOffBarrel,    ///< a "Bomb" starts the animation and sets the barrel off 3 s later
    WoodStartsAnimation,  ///< a "Wood" starts the animation
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level62, Rule::BombSetsOffBarrel},
    {scenes::level63, Rule::WoodStartsAnimation},
};

constexpr float barrelDelay = 3;

const bool registered = registerClass<PlayAnimation>(
    "PlayAnimation", [](ClassBuilder<PlayAnimation>& c) { RC_OPERATIONS(c, Call_Explode_Method); });

}  // namespace

void PlayAnimation::onCollisionEnter2D(const Collision2D& collision) {
    if (collision.collider) touchedBy(collision.collider->gameObject());
}

void PlayAnimation::onTriggerEnter2D(Collider2D& other) {
    touchedBy(other.gameObject());
}

void PlayAnimation::touchedBy(const GameObject& other) {
    if (scenes::holds(sceneRules, Rule::BombSetsOffBarrel) && other.compareTag("Bomb")) {
        startParentAnimation();
        if (blastScheduled) return;
        blastScheduled = true;
        invoke("Call_Explode_Method", barrelDelay);
        return;
    }
    if (scenes::holds(sceneRules, Rule::WoodStartsAnimation) && other.compareTag("Wood"))
        startParentAnimation();
}

void PlayAnimation::startParentAnimation() {
    Transform* parent = transform().parent();
    Animator* animator = parent ? parent->gameObject().getComponent<Animator>() : nullptr;
    if (!animator) {
        props::warnOnce(warned, "PlayAnimation on '" + name() + "': its parent has no Animator");
        return;
    }
    animator->setEnabled(true);
}

// The barrel is the scene's most recent one; it may be gone by now, and goes off at most once.
void PlayAnimation::Call_Explode_Method() {
    Explosive* barrel = Explosive::instance.get();
    if (!barrel) {
        props::warnOnce(warned, "PlayAnimation on '" + name() + "': no barrel left to set off");
        return;
    }
    barrel->Explode();
}

}  // namespace rc
