#include "objects/parent_bomb.h"

#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/blast.h"
#include "objects/effect_pool.h"
#include "platform/engine/event_counts.h"

namespace rc {
namespace {

// The per-scene rules of the bomb.
enum class Rule {
    CountsTwice,  ///< a kill counts down twice
    HidesHint,    ///< the blast hides the interface's hint
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level6, Rule::HidesHint},
    {scenes::level25, Rule::HidesHint},
    {scenes::level42, Rule::CountsTwice},
};

const bool registered = registerClass<ParentBomb>("ParentBomb", [](ClassBuilder<ParentBomb>& c) {
    RC_FIELDS(c, ExplosionEffect, StickMan, starttime, TimeToExplode, explode, soundcontrol);
    c.inspectable();
});

}  // namespace

void ParentBomb::start() {
    soundcontrol = findObjectOfType<SoundController>();
}

// The fuse burns in scaled time, so it stops while the game is paused. A bomb whose fuse
// starts spent goes off on its first frame, lit or not.
void ParentBomb::update() {
    if (explode) return;
    if (starttime) TimeToExplode -= Time::deltaTime();
    if (TimeToExplode > 0) return;
    explode = true;
    goOff();
}

void ParentBomb::goOff() {
    EventCounts::raised("ParentBomb.explode");
    blast::playExplosion(soundcontrol);
    if (GameObject* part = blast::liveEnemyPart(StickMan)) {
        EffectPool::show(ExplosionEffect, blast::at(gameObject()));
        GameObject& root = KilledEnemy::rootOf(*part);
        GameObject::destroy(&root);
        KilledEnemy::countDown(root, scenes::holds(sceneRules, Rule::CountsTwice) ? 2 : 1);
    } else {
        const Transform* fuse = transform().getChild(0);
        EffectPool::show(ExplosionEffect, fuse ? fuse->position() : blast::at(gameObject()));
    }
    GameObject::destroy(&gameObject());
    if (scenes::holds(sceneRules, Rule::HidesHint) && LevelScreen::instance &&
        LevelScreen::instance->Hint)
        LevelScreen::instance->Hint->setActive(false);
}

}  // namespace rc
