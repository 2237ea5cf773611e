/*
 * Keeps the records of who stands in an explosive's zone and applies the scene rules that the
 * barrels share. Zones write a record as colliders enter and leave, and at the blast liveEnemyPart
 * decides whether it still names an enemy to kill. The barrel steps look their rule up in
 * sceneRules; where it does not hold, the hint steps do nothing and the effect shows at once.
 */
#include "objects/blast.h"

#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/effect_pool.h"
#include "platform/physics.h"

namespace rc::blast {
namespace {

constexpr float lateEffectDelay = 1;

// The per-scene rules that both kinds of barrel follow.
enum class Rule {
    ClosesHintStep,  ///< a blast hides the first child of the hint's first child
    LateEffect,      ///< the explosion effect shows a second after the blast
    ShowsLevelHint,  ///< a kill shows the first child of "Level" and makes it the hint
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level17, Rule::ShowsLevelHint},
    {scenes::level18, Rule::ClosesHintStep},
    {scenes::level67, Rule::LateEffect},
};

// Passes a null object or a missing child on as nullptr, so that calls can be nested without a
// check between them.
GameObject* childOf(const GameObject* object, int index) {
    Transform* child = object ? object->transform().getChild(index) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void recordEntering(Ref<GameObject>& record, const Collider2D& other, std::string_view text) {
    if (contains(other.gameObject().name(), text)) record = &other.gameObject();
}

void clearLeaving(Ref<GameObject>& record, const Collider2D& other, std::string_view text) {
    if (contains(other.gameObject().name(), text)) record.reset();
}

GameObject* liveEnemyPart(const Ref<GameObject>& part) {
    if (!part || part->destroyPending()) return nullptr;
    // The kill is marked on the enemy's root, so a recorded head is refused once the body has been
    // hit, even while the fallen enemy is still in the scene.
    return KilledEnemy::isKilled(KilledEnemy::rootOf(*part)) ? nullptr : part.get();
}

Vector3 at(const GameObject& object) {
    return object.transform().position();
}

void playExplosion(const Ref<SoundController>& sounds) {
    if (sounds) SoundController::play(sounds->ExplosionSound);
}

void beforeBarrelBlast() {
    if (!scenes::holds(sceneRules, Rule::ClosesHintStep)) return;
    const LevelScreen* ui = LevelScreen::instance.get();
    if (GameObject* step = childOf(childOf(ui ? ui->Hint.get() : nullptr, 0), 0))
        step->setActive(false);
}

void barrelEffect(const Ref<GameObject>& effect, const Transform& barrel) {
    if (!scenes::holds(sceneRules, Rule::LateEffect)) {
        EffectPool::show(effect, barrel.position());
        return;
    }
    // The pool gets the position and angle now, because the barrel is destroyed before the second
    // is over. The 0 is hideAfter: the effect switches itself off.
    EffectPool::show(effect, barrel.position(), barrel.eulerAngles().z, 0, lateEffectDelay);
}

void beforeBarrelCount() {
    if (!scenes::holds(sceneRules, Rule::ShowsLevelHint)) return;
    GameObject* hint = childOf(GameObject::find("Level"), 0);
    if (!hint) return;
    hint->setActive(true);
    // The interface then refers to the hint that is on screen, not to the earlier one.
    if (LevelScreen::instance) LevelScreen::instance->Hint = hint;
}

}  // namespace rc::blast
