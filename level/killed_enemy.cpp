/*
 * Sees to it that an enemy's death counts once, however many hits report it. rootOf leads from a
 * part to the enemy's root, and countDown goes through mark, which lets only the first kill of
 * that root past. The mark is a component, so it goes when the root object goes.
 */
#include "level/killed_enemy.h"

#include <array>
#include <string>
#include <string_view>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "platform/engine/event_counts.h"

namespace rc {
namespace {

// Listed by the state dump, so that it shows which enemies are down while they are still there.
const bool registered = registerClass<KilledEnemy>(
    "KilledEnemy", [](ClassBuilder<KilledEnemy>& c) { c.inspectable(); });

constexpr std::array<std::string_view, 2> enemyTags{"Enemy", "Skeleton"};

// Recurses through the children, so parts at any depth lose their tags.
void clearEnemyTags(GameObject& object) {
    for (std::string_view tag : enemyTags)
        if (object.compareTag(tag)) object.setTag("Untagged");
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* child = t.getChild(i)) clearEnemyTags(child->gameObject());
}

}  // namespace

bool KilledEnemy::isKilled(const GameObject& root) {
    return root.getComponent<KilledEnemy>() != nullptr;
}

bool KilledEnemy::mark(GameObject& root) {
    if (isKilled(root)) return false;
    root.addComponent<KilledEnemy>();
    clearEnemyTags(root);
    EventCounts::raised("EnemyKilled");
    return true;
}

GameObject& KilledEnemy::rootOf(GameObject& part) {
    const Transform* parent = part.transform().parent();
    // For root/rig/part this returns root; a part directly below a top object gets that object.
    if (parent && parent->parent()) return parent->parent()->gameObject();
    GameObject& top = parent ? parent->gameObject() : part;
    // Once that enemy is down, later contacts with its parts have nothing new to say.
    if (!isKilled(top))
        log::warning("enemy part '" + part.name() +
                     "' has no grandparent; its top object stands in");
    return top;
}

bool KilledEnemy::countDown(GameObject& root, int kills) {
    if (!mark(root)) return false;
    GameManager* level = GameManager::instance.get();
    if (!level) {
        log::warning("'" + root.name() + "' was killed outside a level; nothing counts it");
        return true;
    }
    // Read before the subtraction, so only the kill that crosses zero completes the level: from 1,
    // a double kill gives -1 and raises it, while the next kill starts at -1 and does not.
    const bool wasLeft = level->StickManCount > 0;
    level->StickManCount -= kills;
    if (wasLeft && level->StickManCount <= 0) GameEvents::raiseGameComplete();
    return true;
}

}  // namespace rc
