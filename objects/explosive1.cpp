#include "objects/explosive1.h"

#include "level/game_manager.h"
#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/blast.h"
#include "platform/physics.h"

namespace rc {
namespace {

// The per-scene rules of this barrel, beside those it shares with the other barrel (blast.cpp).
enum class Rule {
    ClosesHelpAddsOne,  ///< the blast closes the help, removes the marked enemy and adds one
    TakesMarkedEnemy,   ///< a kill also takes the marked enemy: two count down
    TouchCounts,        ///< an enemy part that touches the barrel counts down
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level3, Rule::ClosesHelpAddsOne},
    {scenes::level9, Rule::TakesMarkedEnemy},
    {scenes::level64, Rule::TouchCounts},
};

const bool registered = registerClass<Explosive1>("Explosive1", [](ClassBuilder<Explosive1>& c) {
    RC_FIELDS(c, Explosioneffect, stickmans, BloodEffect, Balls, soundcontrol, destroyed,
              stickManOne);
    RC_OPERATIONS(c, Explode);
    c.statics([] { Explosive1::instance.reset(); });
    c.inspectable();
});

void closeHelpAndAddOne(const Ref<GameObject>& marked) {
    LevelScreen* ui = LevelScreen::instance.get();
    if (ui && ui->help) GameObject::destroy(ui->help.get());
    if (marked) GameObject::destroy(marked.get());
    if (GameManager::instance) GameManager::instance->StickManCount += 1;
}

}  // namespace

Ref<Explosive1> Explosive1::instance;

void Explosive1::awake() {
    instance = this;
}

// The enemy that walks into the barrel is counted, once, and left standing; the level's
// completion is not checked here.
void Explosive1::onCollisionEnter2D(const Collision2D& collision) {
    if (!scenes::holds(sceneRules, Rule::TouchCounts) || !collision.collider) return;
    GameObject& part = collision.collider->gameObject();
    if (!part.compareTag("Enemy")) return;
    if (KilledEnemy::mark(KilledEnemy::rootOf(part)) && GameManager::instance)
        GameManager::instance->StickManCount -= 1;
}

void Explosive1::Explode() {
    if (destroyed) return;
    GameObject* part = beginBlast("Explosive1.Explode");
    if (scenes::holds(sceneRules, Rule::ClosesHelpAddsOne)) closeHelpAndAddOne(stickManOne);
    if (part) killEnemy(*part);
    endBlast(part != nullptr);
}

void Explosive1::killEnemy(GameObject& part) {
    bleed(part);
    GameObject& root = KilledEnemy::rootOf(part);
    GameObject::destroy(&root);
    blast::beforeBarrelCount();
    KilledEnemy::countDown(root);
    if (!scenes::holds(sceneRules, Rule::TakesMarkedEnemy) || !stickManOne) return;
    // The marked enemy is the second of the two the scene counts; it counts once, whoever
    // got it first.
    GameObject::destroy(stickManOne.get());
    KilledEnemy::countDown(*stickManOne);
}

}  // namespace rc
