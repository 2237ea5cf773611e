#include "objects/explosive.h"

#include "level/game_manager.h"
#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/blast.h"
#include "objects/effect_pool.h"
#include "platform/animation.h"

namespace rc {
namespace {

constexpr float enemyRemovedAfter = 2;

// The per-scene rules of the barrel, beside those it shares with the other barrel (blast.cpp).
enum class Rule {
    CountsTwice,          ///< a kill counts down twice
    CongratulatesAtZero,  ///< a kill that leaves exactly no enemy shows the celebration at once
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level3, Rule::CongratulatesAtZero},
    {scenes::level9, Rule::CountsTwice},
};

const bool registered = registerClass<Explosive>("Explosive", [](ClassBuilder<Explosive>& c) {
    RC_FIELDS(c, Explosioneffect, stickmans, BloodEffect, Balls, soundcontrol, destroyed, enemyHit);
    RC_OPERATIONS(c, Explode, Exlosive);
    c.statics([] { Explosive::instance.reset(); });
    c.inspectable();
});

}  // namespace

Ref<Explosive> Explosive::instance;

void Explosive::awake() {
    instance = this;
}

// Two projectiles of one spread shot, a later blast or an animation may all set the barrel
// off within its last frame; only the first does anything.
void Explosive::Explode() {
    if (destroyed) return;
    blastPosition_ = transform().position();
    blastRotation_ = transform().eulerAngles().z;
    GameObject* part = beginBlast("Explosive.Explode");
    if (part) killEnemy(*part);
    endBlast(part != nullptr);
}

void Explosive::killEnemy(GameObject& part) {
    bleed(part);
    GameObject& root = KilledEnemy::rootOf(part);
    enemyHit = &root;
    if (auto* animator = root.getComponentInChildren<Animator>()) animator->setBool("death", true);
    GameObject::destroy(&root, enemyRemovedAfter);
    blast::beforeBarrelCount();
    KilledEnemy::countDown(root, scenes::holds(sceneRules, Rule::CountsTwice) ? 2 : 1);
    congratulateAtZero();
}

// The celebration comes at once rather than after the completion's pause, but only for a
// level whose completion has begun: a lost level is not celebrated.
void Explosive::congratulateAtZero() {
    if (!scenes::holds(sceneRules, Rule::CongratulatesAtZero)) return;
    const GameManager* level = GameManager::instance.get();
    LevelScreen* ui = LevelScreen::instance.get();
    if (level && ui && level->StickManCount == 0 && ui->completionBegun) ui->CongratesPanelActive();
}

void Explosive::Exlosive() {
    EffectPool::show(Explosioneffect, blastPosition_, blastRotation_);
}

}  // namespace rc
