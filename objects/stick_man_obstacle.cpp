#include "objects/stick_man_obstacle.h"

#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "objects/effect_pool.h"
#include "platform/physics.h"

namespace rc {
namespace {

constexpr float gravity = 5;
constexpr Vector2 blastPush{100, 0};
constexpr Vector2 leftPush{-1, 0};
constexpr Vector2 rightPush{1, 0};
constexpr float plankPushFor = 0.5f;
constexpr float effectShownFor = 2;

// The per-scene rules of the obstacle.
enum class Rule {
    CountsTwice,  ///< a crushed enemy counts down twice
    ShowsHint,    ///< a crush shows the first and hides the second part of the hint's first step
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level3, Rule::CountsTwice},
    {scenes::level9, Rule::CountsTwice},
    {scenes::level24, Rule::ShowsHint},
};

const bool registered =
    registerClass<StickManObstacle>("StickManObstacle", [](ClassBuilder<StickManObstacle>& c) {
        RC_FIELDS(c, ParticleEffect, wood, thisthrow, throw_Left, throw_Right, soundcontrol,
                  gameManager);
        RC_OPERATIONS(c, Throw, SetBoolFalse, SetBoolFalse1);
        c.statics([] { StickManObstacle::ins.reset(); });
        c.inspectable();
    });

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void setChild(GameObject* parent, int index, bool active) {
    if (Transform* child = parent ? parent->transform().getChild(index) : nullptr)
        child->gameObject().setActive(active);
}

void clearPlankPush(std::string_view name, bool StickManObstacle::*side) {
    GameObject* obstacle = GameObject::find(name);
    if (auto* heavy = obstacle ? obstacle->getComponent<StickManObstacle>() : nullptr)
        heavy->*side = false;
}

void showCrushHint() {
    const LevelScreen* ui = LevelScreen::instance.get();
    Transform* step = ui && ui->Hint ? ui->Hint->transform().getChild(0) : nullptr;
    if (!step) return;
    setChild(&step->gameObject(), 0, true);
    setChild(&step->gameObject(), 1, false);
}

}  // namespace

Ref<StickManObstacle> StickManObstacle::ins;

void StickManObstacle::start() {
    ins = this;
    soundcontrol = findObjectOfType<SoundController>();
    gameManager = findObjectOfType<GameManager>();
}

// Setting the scale wakes the body, so it is set only when it differs: a resting obstacle may
// sleep.
void StickManObstacle::fixedUpdate() {
    auto* body = getComponent<Rigidbody2D>();
    if (body && body->gravityScale() != gravity) body->setGravityScale(gravity);
}

// A plank's push lasts until the first clearing call, half a second after it began.
void StickManObstacle::update() {
    if (thisthrow) push(blastPush);
    if (throw_Left) {
        push(leftPush);
        if (!isInvoking("SetBoolFalse")) invoke("SetBoolFalse", plankPushFor);
    }
    if (throw_Right) {
        push(rightPush);
        if (!isInvoking("SetBoolFalse1")) invoke("SetBoolFalse1", plankPushFor);
    }
}

void StickManObstacle::push(Vector2 impulse) {
    if (auto* body = getComponent<Rigidbody2D>()) body->addForce(impulse, ForceMode2D::Impulse);
}

void StickManObstacle::Throw() {
    push(leftPush);
}

void StickManObstacle::SetBoolFalse() {
    clearPlankPush("Obstacle right", &StickManObstacle::throw_Right);
    clearPlankPush("Obstacle left", &StickManObstacle::throw_Left);
}

void StickManObstacle::SetBoolFalse1() {
    SetBoolFalse();
}

void StickManObstacle::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.collider) return;
    GameObject& other = collision.collider->gameObject();
    if (contains(other.name(), "Laser") && wood) wood->setActive(false);
    if (contains(other.name(), "Stickman")) crush(other);
}

// Head and body may touch in one step: the enemy is crushed and counted once.
void StickManObstacle::crush(GameObject& part) {
    GameObject& root = KilledEnemy::rootOf(part);
    if (KilledEnemy::isKilled(root)) return;
    if (soundcontrol) SoundController::play(soundcontrol->StickmanhitSound);
    GameObject::destroy(&root);
    EffectPool::show(ParticleEffect, part.transform().position(), 0, effectShownFor);
    KilledEnemy::countDown(root, scenes::holds(sceneRules, Rule::CountsTwice) ? 2 : 1);
    if (Behaviour* spin = gameObject().getComponent("Rotate")) spin->setEnabled(false);
    if (scenes::holds(sceneRules, Rule::ShowsHint)) showCrushHint();
}

}  // namespace rc
