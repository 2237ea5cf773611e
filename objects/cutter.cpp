/*
 * Pushes the blade once Charge is set and kills enemies it collides with. A part whose name
 * contains "Stickman" goes to cut, which first asks KilledEnemy to count the enemy down and stops
 * if it was down already. Charge matters only to the push: a blade at rest cuts too.
 */
#include "objects/cutter.h"

#include <string>

#include "level/killed_enemy.h"
#include "objects/effect_pool.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

constexpr float enemyRemovedAfter = 3;

const bool registered = registerClass<Cutter>("Cutter", [](ClassBuilder<Cutter>& c) {
    RC_FIELDS(c, Charge, forcedirection, force, thisrigidbody, bloodeffect, soundcontrol,
              gameManager);
    c.inspectable();
});

// The walker lives above the level objects; its flag is reached by its registered name.
void stopWalking(const GameObject& root) {
    Behaviour* walker = root.getComponent("CharacteMove");
    const FieldInfo* flag = walker ? walker->classInfo().field("walkableCharacter") : nullptr;
    // The address is untyped, so the kind is checked before the cast; a missing walker or a field
    // of another kind leaves the enemy as it is.
    if (flag && flag->kind == FieldKind::Bool) *static_cast<bool*>(flag->address(*walker)) = false;
}

}  // namespace

void Cutter::start() {
    soundcontrol = findObjectOfType<SoundController>();
    gameManager = findObjectOfType<GameManager>();
    // A body assigned beforehand is kept; otherwise the blade's own is used.
    if (!thisrigidbody) thisrigidbody = getComponent<Rigidbody2D>();
}

void Cutter::update() {
    // The direction is not normalised, so its length scales the push: (1, 0) with force 10 gives
    // (10, 0), and (2, 0) would give (20, 0).
    if (Charge && thisrigidbody) thisrigidbody->addForce(forcedirection * force);
}

void Cutter::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.collider) return;
    GameObject& part = collision.collider->gameObject();
    if (part.name().find("Stickman") != std::string::npos) cut(part);
}

// Head and body touching the blade in one step are one enemy, killed and counted once.
void Cutter::cut(GameObject& part) {
    GameObject& root = KilledEnemy::rootOf(part);
    if (!KilledEnemy::countDown(root)) return;
    GameObject::destroy(&root, enemyRemovedAfter);
    stopWalking(root);
    if (auto* animator = root.getComponentInChildren<Animator>()) animator->setTrigger("dead");
    // The part that was hit goes at once, while the rest of the enemy stays three seconds for its
    // death animation.
    GameObject::destroy(&part);
    EffectPool::show(bloodeffect, transform().position());
    if (soundcontrol) SoundController::play(soundcontrol->StickmanhitSound);
}

}  // namespace rc
