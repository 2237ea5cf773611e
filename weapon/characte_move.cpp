#include "weapon/characte_move.h"

#include <string_view>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/killed_enemy.h"
#include "level/scene_rules.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

constexpr float probeLength = 5;
// The probes start this far above the figure's feet: a ray starting on the platform's surface
// does not see the platform, and a figure stands with its feet on that surface.
constexpr float probeLift = 0.1f;

// The per-scene rules of the walker.
enum class Rule {
    FallsFreely,   ///< losing the ground lets its body tumble (every freeze is lifted)
    DropsThrough,  ///< losing the ground switches its first child's capsule off
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level13, Rule::FallsFreely},
    {scenes::level27, Rule::DropsThrough},
    {scenes::level67, Rule::DropsThrough},
};

const bool registered =
    registerClass<CharacteMove>("CharacteMove", [](ClassBuilder<CharacteMove>& c) {
        RC_FIELDS(c, Range, RaycastDirection, IsRight, move, MoveSpeed, GroundRange, Thisanimator,
                  GroundCheck2, walkableCharacter);
        c.inspectable();
    });

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void CharacteMove::onEnable() {
    if (!walkableCharacter) return;
    face(IsRight);
    GroundCheck2.x = IsRight ? 1.0f : -1.0f;
    GroundCheck2.y = -1;
}

void CharacteMove::start() {
    if (MoveSpeed == 0 && Thisanimator) Thisanimator->setBool("stand", true);
}

// The probes pass through the figure's own colliders and zones: a ray that met them would
// always find ground and never an edge.
void CharacteMove::fixedUpdate() {
    if (!walkableCharacter) return;
    const Vector3 at = transform().position();
    const Vector2 origin{at.x, at.y + probeLift};
    const auto probe = [&](Vector2 direction) {
        return Physics2D::raycast(origin, direction, probeLength, Physics2D::defaultRaycastLayers,
                                  transform());
    };
    if (probe({0, -1}))
        move = true;
    else
        goLimp();
    if (move && !probe({GroundCheck2.x, GroundCheck2.y})) {
        IsRight = !IsRight;
        if (Thisanimator) Thisanimator->setBool("ISRight", IsRight);
        GroundCheck2.x = -GroundCheck2.x;
    }
}

void CharacteMove::update() {
    if (!walkableCharacter || !move) return;
    const float step = MoveSpeed * Time::deltaTime();
    transform().translate({IsRight ? step : -step, 0, 0});
    RaycastDirection = {IsRight ? Range : -Range, 0, 0};
    if (Transform* look = model()) look->setLocalEulerAngles({0, IsRight ? 0.0f : 180.0f, 0});
}

void CharacteMove::onTriggerEnter2D(Collider2D& other) {
    if (other.isTrigger() && contains(other.gameObject().name(), "Death")) dieInZone();
}

void CharacteMove::face(bool right) {
    if (Thisanimator) Thisanimator->setBool("ISRight", right);
    if (Transform* look = model()) look->setLocalEulerAngles({0, right ? 0.0f : 180.0f, 0});
    RaycastDirection = {right ? Range : -Range, 0, 0};
}

void CharacteMove::goLimp() {
    if (Thisanimator) Thisanimator->setEnabled(false);
    if (scenes::holds(sceneRules, Rule::FallsFreely))
        if (auto* body = getComponent<Rigidbody2D>())
            body->setConstraints(RigidbodyConstraints2D::None);
    if (scenes::holds(sceneRules, Rule::DropsThrough))
        if (Transform* first = transform().getChild(0))
            if (auto* capsule = first->gameObject().getComponentInChildren<CapsuleCollider2D>())
                capsule->setEnabled(false);
}

// A death zone is one more way to kill an enemy: the first path to reach it counts it down, so
// that the level can still be won, and removes it.
void CharacteMove::dieInZone() {
    walkableCharacter = false;
    GameObject::destroy(&gameObject());
    if (!KilledEnemy::mark(gameObject())) return;
    GameManager* level = GameManager::instance.get();
    if (!level) {
        if (!warned_)
            log::warning("CharacteMove " + name() + ": no level controller to count the kill");
        warned_ = true;
        return;
    }
    level->StickManCount -= 1;
    if (level->StickManCount <= 0 && !level->isRescueLevel) GameEvents::raiseGameComplete();
}

Transform* CharacteMove::model() const {
    Transform* first = transform().getChild(0);
    return first ? first->getChild(0) : nullptr;
}

}  // namespace rc
